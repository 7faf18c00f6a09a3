/*
 * Judges what an import run says about its files: its closing box, and the change lines that tell
 * what it stored otherwise or left out. Three of the functions hold such texts against rules
 * worked out here from the files given to the run, and return an empty string when the rule holds
 * or is not judged, else a description of the first breach. The box is first picked out of the
 * messages, then its blocks are rebuilt from the expected paths and compared text for text.
 * Another function reads a list-set file on its own into pairs of kind and file name, giving up on
 * whatever it does not follow.
 */
#include "fuzz/lists/run_end_check.h"

#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "fuzz/lists/column_rule.h"
#include "model/model_globals.h"

namespace fuzz {

namespace {

// The box's wording in English, the language the harness runs in, in this
// check's own table (never the program's wording functions).
constexpr char16_t kNotReadHeading[] =
    u"The import finished, but these files could not be read in full. A file whose header was "
    u"not recognised, or that stopped before any row of it was read, changed nothing; from a file "
    u"that failed later, the rows read before the failure were imported:";
constexpr char16_t kImportedHeading[] = u"These files were imported whole:";
constexpr char16_t kMissingHeading[] =
    u"These files do not exist; a list-set file names its files in its own folder:";
constexpr char16_t kComplete[] = u"Import Complete!";
// The blanks at the inner ends of these two texts belong to them: the path is cut out from between
// them, and with a blank left on it would equal no path of the run.
constexpr char16_t kLaterFileBefore[] = u"the later file ";
constexpr char16_t kLaterFileAfter[] = u" of the same list replaced this file";
const QString kBreak = QStringLiteral("\r\n");
const QString kBlankLine = QStringLiteral("\r\n\r\n");

QString Text(const char16_t* text) { return QString::fromUtf16(text); }

// Whether the harness runs in English, whose wording this check holds.
bool InEnglish() { return model::Globals().LanguageIndex == 1; }

// The closing box: the message that begins with either of its first lines.
std::optional<QString> ClosingBox(const QStringList& messages) {
  // The last message that matches wins; without one the result is empty, and each caller decides
  // what that means.
  std::optional<QString> box;
  for (const QString& text : messages)
    if (text.startsWith(Text(kComplete)) || text.startsWith(Text(kNotReadHeading))) box = text;
  return box;
}

// A heading and its files as a block of the box: after a blank line, one
// file a line.
QString Block(const char16_t* heading, const QStringList& files) {
  // For a.csv and b.csv this is a blank line, the heading, then "a.csv" and "b.csv" on lines of
  // their own, with no break after the last. HoldsBlock relies on that open end to see what
  // follows.
  return kBlankLine + Text(heading) + kBreak + files.join(kBreak);
}

// Whether `block` stands in `box` followed by a blank line or the box's end.
bool HoldsBlock(const QString& box, const QString& block) {
  // Finding the text is not enough: a block that lists a.csv is also the beginning of one that
  // lists a.csv and b.csv. Only what follows tells them apart, so an occurrence that runs on into
  // another line is passed over and the search goes on.
  for (qsizetype at = box.indexOf(block); at >= 0; at = box.indexOf(block, at + 1)) {
    const qsizetype end = at + block.size();
    if (end == box.size() || box.mid(end, kBlankLine.size()) == kBlankLine) return true;
  }
  return false;
}

std::string Quoted(const QString& text) { return "\"" + text.toStdString() + "\""; }

}  // namespace

// Reads a count, then that many pairs of kind and name: 2,0,a.csv,1,"b.csv" gives (0, a.csv) and
// (1, b.csv). An empty result means the file is not followed, not that it is wrong. What stands
// after the last pair is not looked at.
std::optional<std::vector<std::pair<int, QByteArray>>> ListSetEntries(const QByteArray& bytes) {
  // Past this test every name is plain ASCII, so it reads the same in whatever encoding a caller
  // turns it into text.
  if (std::any_of(bytes.begin(), bytes.end(), [](char c) { return (c & 0x80) != 0; }))
    return std::nullopt;
  qsizetype at = 0;
  // The next item; nullopt where this check does not follow the file.
  const auto next = [&bytes, &at]() -> std::optional<QByteArray> {
    // A file that ends before its count is met comes out here, so no shortened list is returned.
    if (at >= bytes.size()) return std::nullopt;
    QByteArray item;
    if (bytes[at] == '"') {
      // The next quote closes the item, with no doubled quotes: "a""b" ends after a, and the quote
      // that follows is no separator, so the reading gives up.
      const qsizetype close = bytes.indexOf('"', at + 1);
      if (close < 0) return std::nullopt;
      item = bytes.mid(at + 1, close - at - 1);
      at = close + 1;
    } else {
      while (at < bytes.size() && bytes[at] != ',' && bytes[at] != '\r' && bytes[at] != '\n')
        item += bytes[at++];
    }
    // The test for an empty item comes first because front() and back() need a byte. A blank after
    // a comma, as in "1, 0", makes the file one that is not followed.
    if (item.isEmpty() || item.front() == ' ' || item.front() == '\t' || item.back() == ' ' ||
        item.back() == '\t')
      return std::nullopt;
    // The separator after it: a comma, a line end, or the file's end.
    if (at < bytes.size()) {
      if (bytes[at] == ',')
        ++at;
      else if (bytes[at] == '\r')
        at += at + 1 < bytes.size() && bytes[at + 1] == '\n' ? 2 : 1;
      else if (bytes[at] == '\n')
        ++at;
      else
        return std::nullopt;
    }
    return item;
  };
  // The count and the kinds: any number (a sign, a decimal point, an
  // exponent), rounded to the nearest whole number with halves to even, that
  // fits 16 bits.
  const auto number = [](const QByteArray& item) -> std::optional<int> {
    const std::optional<double> value = listrules::NumberOf(item);
    if (!value) return std::nullopt;
    // In the default rounding mode 2.5 becomes 2 and 3.5 becomes 4. The range is tested after
    // rounding, so 32767.4 passes and 32767.5 does not; written as a negated condition, the test
    // turns away a NaN as well.
    const double whole = std::nearbyint(*value);
    if (!(whole >= -32768 && whole <= 32767)) return std::nullopt;
    return static_cast<int>(whole);
  };
  const std::optional<QByteArray> countItem = next();
  if (!countItem) return std::nullopt;
  const std::optional<int> count = number(*countItem);
  if (!count) return std::nullopt;
  std::vector<std::pair<int, QByteArray>> entries;
  // A count of 0 or below gives an empty list, which is a valid answer and differs from nullopt.
  for (int i = 0; i < *count; ++i) {
    const std::optional<QByteArray> kindItem = next();
    const std::optional<int> kind = kindItem ? number(*kindItem) : std::nullopt;
    // The name is asked for only once the kind has been read, as both calls move the same position
    // on.
    const std::optional<QByteArray> name = kind ? next() : std::nullopt;
    if (!name || name->contains('/') || name->contains('\\') || name->contains(':'))
      return std::nullopt;
    entries.emplace_back(*kind, *name);
  }
  return entries;
}

std::string ClosingFilesFollowTheRule(const std::vector<GivenRunFile>& files,
                                      const QStringList& messages) {
  if (!InEnglish()) return {};
  // One existing file whose header is undecided leaves the whole box unjudged. After this,
  // accepted holds a value for every file that exists, which the dereferences below depend on.
  if (std::any_of(files.begin(), files.end(),
                  [](const GivenRunFile& f) { return f.exists && !f.accepted; }))
    return {};
  const std::optional<QString> found = ClosingBox(messages);
  if (!found) return "the run shows no closing box: " + messages.join(u'|').toStdString();
  const QString& box = *found;
  // Missing paths keep the order of the run without repeats, since their block is compared line by
  // line; the sets serve only to look paths up. A path given for two lists can be both refused and
  // taken.
  QStringList missing;
  std::set<QString> refused;
  std::set<QString> taken;
  std::map<QString, std::set<int>> takenKinds;
  for (const GivenRunFile& f : files) {
    if (!f.exists) {
      if (!missing.contains(f.path)) missing << f.path;
    } else if (*f.accepted) {
      taken.insert(f.path);
      takenKinds[f.path].insert(f.kind);
    } else {
      refused.insert(f.path);
    }
  }
  // The files not read in full: the lines between the heading and the first
  // block after it (a stop line may hold a cell's own line breaks).
  std::set<QString> stopped;
  // The part to read ends at whichever of the other headings comes first, or at the box's end if
  // none follows.
  if (box.startsWith(Text(kNotReadHeading))) {
    qsizetype end = box.size();
    for (const char16_t* heading :
         {kImportedHeading, kMissingHeading,
          u"These files were read as UTF-8 text and converted; a character the program cannot "
          u"hold became \"?\". Check their texts:",
          u"The import stored these values otherwise than the files give them, left these rows "
          u"out, or changed these lists:"}) {
      const qsizetype at = box.indexOf(kBlankLine + Text(heading) + kBreak);
      if (at >= 0) end = std::min(end, at);
    }
    const QString head = Text(kNotReadHeading) + kBreak;
    // The pair is tried before the single characters, so a CRLF splits once and leaves no empty
    // line between.
    const QStringList lines = box.mid(head.size(), end - head.size())
                                  .split(QRegularExpression(QStringLiteral("\r\n|\r|\n")));
    std::set<QString> bare;
    for (const QString& line : lines) {
      // A path alone on its line stands for a refused header. A file whose header was taken must
      // be followed by where it stopped.
      if (refused.count(line) || taken.count(line)) {
        if (!refused.count(line))
          return "the closing box names " + Quoted(line) +
                 ", whose header was taken, as not read in full without where it stopped: " +
                 box.toStdString();
        bare.insert(line);
        continue;
      }
      // A stopped file's line is its path, a comma, a blank and the place. Any other line counts
      // as a breach only if it lies in the first file's folder and begins with no given path,
      // because the text of a cell may run over several lines.
      bool named = false;
      for (const QString& path : taken)
        if (line.startsWith(path + QStringLiteral(", "))) {
          stopped.insert(path);
          named = true;
        }
      // A line of no file given to the run: the continuation of a cell's
      // text, or a file the run was not given.
      if (!named && line.startsWith(files.front().path.section(u'/', 0, -2) + u'/') &&
          std::none_of(files.begin(), files.end(),
                       [&line](const GivenRunFile& f) { return line.startsWith(f.path); }))
        return "the closing box names a file the run was not given as not read in full: " +
               Quoted(line);
    }
    for (const QString& path : refused)
      if (!bare.count(path))
        return "the closing box does not name " + Quoted(path) +
               ", whose header was refused, among the files not read in full: " + box.toStdString();
  } else if (!refused.empty()) {
    return "the closing box does not name " + Quoted(*refused.begin()) +
           ", whose header was refused, among the files not read in full: " + box.toStdString();
  }
  // The files imported whole, where no file was taken for two lists (its
  // reading may have stopped for one of them only).
  const bool oneListEach = std::all_of(takenKinds.begin(), takenKinds.end(),
                                       [](const auto& kinds) { return kinds.second.size() == 1; });
  const qsizetype importedHeadings = box.count(kBlankLine + Text(kImportedHeading) + kBreak);
  // The list of whole files belongs only to a box that opens with files not read in full;
  // otherwise the heading must be absent.
  if (!box.startsWith(Text(kNotReadHeading))) {
    if (importedHeadings > 0)
      return "the closing box lists files imported whole though every file was read in full: " +
             box.toStdString();
  } else if (oneListEach) {
    QStringList whole;
    for (size_t i = 0; i < files.size(); ++i) {
      const GivenRunFile& f = files[i];
      if (!f.exists || !*f.accepted || stopped.count(f.path) || whole.contains(f.path)) continue;
      // Only a later file whose header was taken replaces an earlier one of its kind. With a.csv
      // and b.csv both of kind 2 and both taken, only b.csv is expected; if b.csv was refused,
      // a.csv is.
      const bool replaced =
          std::any_of(files.begin() + static_cast<qsizetype>(i) + 1, files.end(),
                      [&f](const GivenRunFile& later) {
                        return later.kind == f.kind && later.exists && *later.accepted;
                      });
      if (!replaced) whole << f.path;
    }
    // With nothing to list the heading must not appear; otherwise it must appear once, with
    // exactly these paths in the order of the run.
    if (whole.isEmpty() ? importedHeadings != 0
                        : importedHeadings != 1 || !HoldsBlock(box, Block(kImportedHeading, whole)))
      return "the closing box does not list exactly the files imported whole (" +
             whole.join(u", ").toStdString() + "): " + box.toStdString();
  }
  // Unlike the whole files, the missing ones are judged whichever way the box opens.
  const qsizetype missingHeadings = box.count(kBlankLine + Text(kMissingHeading) + kBreak);
  if (missing.isEmpty() ? missingHeadings != 0
                        : missingHeadings != 1 || !HoldsBlock(box, Block(kMissingHeading, missing)))
    return "the closing box does not list exactly the files that do not exist (" +
           missing.join(u", ").toStdString() + "): " + box.toStdString();
  return {};
}

// With a.csv and then b.csv taken for the same list, a line about a value of a.csv must end by
// naming b.csv as the later file, and a line about b.csv must name none.
std::string LaterFileLinesFollowTheRule(const std::vector<GivenRunFile>& files,
                                        std::span<const lists::ImportChange> changes) {
  if (!InEnglish()) return {};
  if (std::any_of(files.begin(), files.end(),
                  [](const GivenRunFile& f) { return f.exists && !f.accepted; }))
    return {};
  // The last file of each list whose header was taken, and the lists each
  // file was taken for.
  std::map<int, QString> last;
  std::map<QString, std::set<int>> kindsOf;
  for (const GivenRunFile& f : files)
    if (f.exists && *f.accepted) {
      // Later files overwrite earlier ones, so the last taken remains. Both maps are filled in the
      // same step, so last.at() below finds every kind that kindsOf holds.
      last[f.kind] = f.path;
      kindsOf[f.path].insert(f.kind);
    }
  const QString before = Text(kLaterFileBefore);
  const QString after = Text(kLaterFileAfter);
  for (const lists::ImportChange& change : changes) {
    using Kind = lists::ImportChange::Kind;
    if (change.kind != Kind::Changed && change.kind != Kind::LeftOut &&
        change.kind != Kind::NotAColumn && change.kind != Kind::WordRead &&
        change.kind != Kind::HiddenFit)
      continue;
    const QString line = lists::ChangeLine(change);
    const QString& file = change.place.file;
    const auto kinds = kindsOf.find(file);
    if (kinds == kindsOf.end())
      return "a line names a file whose header was not taken: " + line.toStdString();
    if (!line.startsWith(file + QStringLiteral(", ")))
      return "a line does not begin with its file " + Quoted(file) + ": " + line.toStdString();
    // The other three kinds of change need only begin with a file whose header was taken.
    if (change.kind != Kind::Changed && change.kind != Kind::LeftOut) continue;
    // The later file the line names, where it names one.
    std::optional<QString> later;
    if (line.endsWith(after)) {
      // The search runs from the end, so the same words inside a quoted cell text earlier in the
      // line do not shift the cut. With the opening words (15 characters) at 40 and a line of 100,
      // the path starts at 55 and is 100 - 36 - 40 - 15 = 9 long.
      const qsizetype at = line.lastIndexOf(before);
      if (at >= 0)
        later = line.mid(at + before.size(), line.size() - after.size() - at - before.size());
    }
    // A file may be taken for several lists. Being the last of one of them is enough for a line to
    // name no later file, and a named file is right if it is the last of any of them.
    const bool lastOfAList = std::any_of(kinds->second.begin(), kinds->second.end(),
                                         [&](int kind) { return last.at(kind) == file; });
    if (later) {
      const bool replacedBy =
          std::any_of(kinds->second.begin(), kinds->second.end(),
                      [&](int kind) { return last.at(kind) == *later && *later != file; });
      if (!replacedBy)
        return "a line says the later file " + Quoted(*later) + " replaced " + Quoted(file) +
               ", which the last file of its list is not: " + line.toStdString();
    } else if (!lastOfAList) {
      return "a line about " + Quoted(file) + ", which the later file " +
             Quoted(last.at(*kinds->second.begin())) +
             " of its list replaced, does not say so: " + line.toStdString();
    }
  }
  return {};
}

// The box shows at most 50 change lines and counts the rest in its last line. For 63 changes it
// shows 50 and ends with "... and 13 more": an atLeast of 63 passes, one of 64 fails. A run
// without a box is not judged here.
std::string CutCountFollowsTheRule(const QStringList& messages, size_t shown, int atLeast) {
  if (!InEnglish()) return {};
  const std::optional<QString> box = ClosingBox(messages);
  if (!box) return {};
  static const QRegularExpression more(QStringLiteral("\r\n\\.\\.\\. and ([0-9]+) more$"));
  const QRegularExpressionMatch counted = more.match(*box);
  constexpr size_t kShown = 50;
  if (!counted.hasMatch()) {
    // Exactly 50 lines without a count are in order, since nothing was cut.
    if (shown > kShown) return "the box shows more than 50 change lines: " + box->toStdString();
    if (static_cast<int>(shown) < atLeast)
      return "the box shows " + std::to_string(shown) + " change lines and counts none more, " +
             "where the run gives at least " + std::to_string(atLeast) + ": " + box->toStdString();
    return {};
  }
  bool ok = false;
  const int count = counted.captured(1).toInt(&ok);
  // The conversion fails on a number too large for an int, and a count of 0 would announce a cut
  // that left nothing out.
  if (!ok || count < 1) return "the box counts no line past its cut: " + box->toStdString();
  if (shown != kShown)
    return "the box counts " + std::to_string(count) + " lines past its cut after " +
           std::to_string(shown) + " change lines, not 50: " + box->toStdString();
  if (static_cast<int>(kShown) + count < atLeast)
    return "the box shows 50 change lines and counts " + std::to_string(count) +
           " more, where the run gives at least " + std::to_string(atLeast) + ": " +
           box->toStdString();
  return {};
}

}  // namespace fuzz

#include "lists/import/import_message.h"

#include <algorithm>

#include "lists/csv/csv_cells.h"
#include "lists/import/conflict_kind.h"
#include "lists/merge/merge_notes.h"
#include "model/field_captions.h"
#include "model/lang_text.h"
#include "model/lookups.h"
#include "platform/notifier.h"

namespace lists {

namespace {

const QString kLineEnd = QStringLiteral("\r\n");

// Values longer than this are cut in a line: a member list can be thousands
// of characters long.
constexpr qsizetype kShownValueChars = 60;

// The value from `from` on, cut to kShownValueChars.
QString Shown(const QString& value, qsizetype from = 0) {
  if (value.size() <= kShownValueChars) return value;
  const QString dots = QStringLiteral("...");
  return (from > 0 ? dots : QString()) + value.mid(from, kShownValueChars) +
         (from + kShownValueChars < value.size() ? dots : QString());
}

// Where two long values are shown from: a little before their first
// difference, so that a change far into a list shows.
qsizetype ShownFrom(const QString& given, const QString& stored) {
  constexpr qsizetype kBefore = 10;
  qsizetype same = 0;
  while (same < given.size() && same < stored.size() && given[same] == stored[same]) ++same;
  return same + kBefore > kShownValueChars ? same - kBefore : 0;
}

// A row as a line names it: "row 3", or a key's name for rows numbered by key.
QString RowPlace(int64_t row, const QString& key = {}) {
  return key.isEmpty() ? model::LangText(98930).arg(row) : key;
}

// The row of a change: a key row by the key's name.
QString RowPlace(const ImportChange& change) {
  const int32_t row = change.place.row;
  return RowPlace(row, change.rowByKey ? model::KeyNameText(row) : QString());
}

// Where a reading stopped: its row, else its line.
QString StopPlace(const ReadStop& stop) {
  if (!stop.key.isEmpty() || stop.row) return RowPlace(stop.row.value_or(0), stop.key);
  return model::LangText(98931).arg(stop.line);
}

// Why a reading stopped, in the user's words.
QString StopReason(const ReadStop& stop) {
  switch (stop.reason) {
    case ReadStop::OpenQuote:
      return model::LangText(98934);
    case ReadStop::LongLine:
      return model::LangText(98935).arg(kMaxLineChars);
    case ReadStop::FullLine:
      return model::LangText(98936).arg(CsvCellBuffer::kMaxCells);
    case ReadStop::RowOutOfRange:
      return model::LangText(98937).arg(stop.rows);
    case ReadStop::TooManyRows:
      return model::LangText(98938).arg(stop.rows);
    case ReadStop::CellUnreadable:
      return model::LangText(98939).arg(ColumnCaption(stop.column, stop.columnPosition),
                                        CellText(stop.cell));
    case ReadStop::None:
      break;
  }
  return {};
}

// Why a row was left out; empty where the run does not know.
QString LeftOutReason(const ImportChange& change) {
  switch (change.why) {
    case ImportChange::WithoutMember:
      switch (change.noMember) {
        case MergeNotes::NoMember::NoneNamed:
          return model::LangText(98984);
        case MergeNotes::NoMember::NoChannel:
          return model::LangText(98981);
        case MergeNotes::NoMember::NoChannelInZone:
          return model::LangText(98982);
        case MergeNotes::NoMember::NoGroupContact:
          return model::LangText(98983);
      }
      break;
    case ImportChange::NoKeyValue:
      return model::LangText(98908);
    case ImportChange::LaterFile:
      return model::LangText(98985).arg(change.laterFile);
    case ImportChange::Unsaid:
      break;
  }
  return {};
}

// A heading and its files, after a blank line; nothing for no file.
QString FileList(int heading, const QStringList& files) {
  if (files.isEmpty()) return {};
  return kLineEnd + kLineEnd + model::LangText(heading) + kLineEnd + files.join(kLineEnd);
}

}  // namespace

void ImportChanges::Clear() {
  lists_.clear();
  settings_.clear();
  changes_.clear();
  more_ = 0;
}

void ImportChanges::AddListChange(ListChange change) { lists_.push_back(std::move(change)); }

void ImportChanges::AddSettingChange(SettingChange change) {
  settings_.push_back(std::move(change));
}

void ImportChanges::Add(ImportChange change) {
  if (Showing())
    changes_.push_back(std::move(change));
  else
    ++more_;
}

QStringList ImportChanges::ListLines() const {
  QStringList lines;
  for (const ListChange& change : lists_) lines << ListLine(change);
  for (const SettingChange& change : settings_) lines << SettingLine(change);
  return lines;
}

QString ImportChanges::Text() const {
  if (Count() == 0) return {};
  QString text = model::LangText(98910);
  for (const QString& line : ListLines()) text += kLineEnd + line;
  for (const ImportChange& change : changes_) text += kLineEnd + ChangeLine(change);
  if (more_ > 0) text += kLineEnd + model::LangText(98913).arg(more_);
  return text;
}

namespace {

// Names in quotes, one after another with the language's separator.
QString QuotedNames(const QStringList& names) {
  QString text;
  for (const QString& name : names) {
    const QString quoted = QLatin1Char('"') + name + QLatin1Char('"');
    text = text.isEmpty() ? quoted : model::LangText(98946).arg(text, quoted);
  }
  return text;
}

// A kept record's set of positions, as its window lists them: the lists it
// left and joined; where it only holds its lists in another order, its lists
// before and now.
QString KeptSetLine(const ImportChange& change, const QString& row) {
  const CellPlace& p = change.place;
  if (!change.left.isEmpty() && !change.joined.isEmpty())
    return model::LangText(98547).arg(p.file, row, p.column, QuotedNames(change.left),
                                      QuotedNames(change.joined));
  if (!change.left.isEmpty())
    return model::LangText(98545).arg(p.file, row, p.column, QuotedNames(change.left));
  if (!change.joined.isEmpty())
    return model::LangText(98546).arg(p.file, row, p.column, QuotedNames(change.joined));
  return model::LangText(98922).arg(p.file, row, p.column, change.given, change.stored);
}

}  // namespace

QString ChangeLine(const ImportChange& change) {
  const CellPlace& p = change.place;
  const QString row = RowPlace(change);
  switch (change.kind) {
    case ImportChange::LeftOut:
      if (const QString why = LeftOutReason(change); !why.isEmpty())
        return model::LangText(98980).arg(p.file, row, p.column, Shown(change.given), why);
      return model::LangText(98912).arg(p.file, row, p.column, Shown(change.given));
    case ImportChange::HiddenFit:
      return model::LangText(98911).arg(p.file, row, p.column, Shown(change.given),
                                        model::LangText(98916));
    case ImportChange::NotAColumn:
      return model::LangText(98947).arg(p.file, p.column, Shown(change.given), change.stored);
    case ImportChange::WordRead:
      return model::LangText(change.fixedChoice ? 98971 : 98970)
          .arg(p.file, row, p.column, Shown(change.given), change.recordList,
               RowPlace(change.recordRow));
    case ImportChange::KeptUnused:
      return model::LangText(98973).arg(p.file, row, p.column, RowPlace(change.recordRow),
                                        change.recordList, Shown(change.stored));
    case ImportChange::KeptWordGone:
      return model::LangText(98974).arg(p.file, row, p.column, Shown(change.given),
                                        Shown(change.stored));
    case ImportChange::KeptSetChanged:
      return KeptSetLine(change, row);
    case ImportChange::Changed:
    case ImportChange::KeptChanged:
      break;
  }
  const qsizetype from = ShownFrom(change.given, change.stored);
  if (change.kind == ImportChange::KeptChanged) {
    // A reference of a kept list that names nothing reads "None", as the
    // export writes most such cells, unless its window shows it empty. A word
    // for none that a record bears as its name is said to name no record, on
    // the side (before, now or both) where it is shown.
    const auto shown = [&change, from](const QString& value) {
      return value.isEmpty() && !change.emptyShown ? model::LangText(20089) : Shown(value, from);
    };
    const int text = change.noRecordBefore ? (change.noRecordMeant ? 98995 : 98994)
                                           : (change.noRecordMeant ? 98993 : 98922);
    return model::LangText(text).arg(p.file, row, p.column, shown(change.given),
                                     shown(change.stored));
  }
  // A cell of a file that a later file of its kind replaced holds what the
  // later file gave. A reference now written as its column's word for none,
  // which a record bears as its name, is said to name no record.
  if (change.why == ImportChange::LaterFile)
    return model::LangText(change.noRecordMeant ? 98945 : 98986)
        .arg(p.file, row, p.column, Shown(change.given, from), Shown(change.stored, from),
             change.laterFile);
  return model::LangText(change.noRecordMeant ? 98944 : 98911)
      .arg(p.file, row, p.column, Shown(change.given, from), Shown(change.stored, from));
}

QString ListLine(const ListChange& change) {
  switch (change.kind) {
    case ListChange::MemberLost:
      return model::LangText(98917).arg(change.list, change.name, change.member);
    case ListChange::MemberInNoZone:
      return model::LangText(98923).arg(change.list, change.name, change.member);
    case ListChange::MemberNotInUse:
      if (change.lastRow > change.row)
        return model::LangText(98992).arg(
            change.list, change.name, model::LangText(98991).arg(change.row).arg(change.lastRow),
            change.member);
      return model::LangText(98972).arg(change.list, change.name, RowPlace(change.row),
                                        change.member);
    case ListChange::MemberWithoutName:
      return model::LangText(98949).arg(change.list, change.name, RowPlace(change.row),
                                        change.member);
    case ListChange::ListFreed:
      return model::LangText(98918).arg(change.list, change.name);
    case ListChange::NoZoneLeft:
      break;
  }
  return model::LangText(98919);
}

QString NumberedColumnCaption(int16_t position) { return model::LangText(98914).arg(position + 1); }

QString ColumnCaption(const QString& caption, int16_t position) {
  return caption.isEmpty() ? NumberedColumnCaption(position) : caption;
}

QString TwiceGivenColumnCaption(const QString& caption, int16_t position) {
  return model::LangText(98946).arg(caption, NumberedColumnCaption(position));
}

QString HiddenFitCaption(model::RecordPart part, const char* field) {
  return model::FieldCaptionText(part, field);
}

QString SettingLine(const SettingChange& change) {
  // The field under its group's caption where its window shows one.
  QString field = change.field;
  if (const model::FieldCaption* caption = model::FindFieldCaption(change.part, change.field)) {
    model::FieldCaption bare = *caption;
    bare.groupId = 0;
    field = model::FieldCaptionText(bare);
    // The language's own separator between the group and the field.
    if (caption->groupId != 0)
      field = model::LangText(98946).arg(model::LangText(caption->groupId), field);
  }
  // A window that shows nothing reads "None", as the other lines' empty
  // references do; a channel is told apart by its frequencies where given.
  const auto words = [](const QString& text, const QString& channel) {
    if (text.isEmpty()) return model::LangText(20089);
    return channel.isEmpty() ? text : text + QStringLiteral(" (") + channel + QLatin1Char(')');
  };
  const int text = change.noRecordNow ? 98948 : change.noRecordBefore ? 98943 : 98926;
  return model::LangText(text).arg(model::LangText(change.windowTextId), field,
                                   words(change.before, change.beforeChannel),
                                   words(change.now, change.nowChannel));
}

QString ConflictPrompt(int16_t conflictKind) {
  switch (conflictKind) {
    case kDuplicateRadioId:
      return model::LangText(99007);
    case kDuplicateName:
      return model::LangText(99008) + kLineEnd + model::LangText(99010);
    case kRenameOrKeep:
      return model::LangText(99008) + kLineEnd + model::LangText(99009);
    default:
      return {};
  }
}

QString DuplicateNameQuestion(const QString& name, const QString& file, int32_t firstRow,
                              int32_t row) {
  // The fact first, then the question about it.
  return model::LangText(99008) + kLineEnd +
         model::LangText(98941).arg(name, QString::number(firstRow), file, QString::number(row)) +
         kLineEnd + model::LangText(99010);
}

QString ConflictLine(const CsvListKindTable& kinds, int16_t conflictKind, int kind, int32_t row,
                     int32_t earlierIndex, const QString& value) {
  // Text 99006 + the conflict kind names the conflict.
  QString conflict;
  switch (conflictKind) {
    case kDuplicateRadioId:
      conflict = model::LangText(99007);
      break;
    case kDuplicateName:
      conflict = model::LangText(99008);
      break;
    default:
      conflict = model::LangText(99006 + conflictKind);
  }
  const QString rowText = model::LangText(99012);
  return conflict + u',' + kinds.Name(kind) + u':' + value + u'(' + rowText + QString::number(row) +
         u',' + rowText + QString::number(earlierIndex + 1) + u')';
}

QString ConflictReportQuestion() { return model::LangText(99011); }

QString ConflictReportCaption() { return model::LangText(29210); }

QString ConflictReportTitle() { return model::LangText(29211); }

QString FileNoticeText(const FileNotice& notice) {
  switch (notice.kind) {
    case FileNotice::LongLine: {
      // Where and why first, then "Data Error," and the line on a line of
      // its own: the line can be longer than the box shows.
      const QString why =
          notice.rowsLeft
              ? model::LangText(98901) + kLineEnd + notice.path + StopLine(notice.stop)
              : notice.path + kLineEnd +
                    model::LangText(98909).arg(StopPlace(notice.stop),
                                               QString::number(CsvCellBuffer::kMaxCells));
      return why + kLineEnd + kLineEnd + QStringLiteral("Data Error,") + kLineEnd +
             CellText(notice.line) + (notice.lineCut ? QStringLiteral("...") : QString());
    }
    case FileNotice::KindOutsideTable:
      return ListFileMessage(kImportFromFileError, notice.listKind, notice.path);
    case FileNotice::Refused: {
      // The first header cell that names no column says why (a header in
      // another language, another list's file).
      QString text = ListFileMessage(kImportFromFileError, notice.listKind, notice.path);
      if (!notice.unnamedHeaderCell.isEmpty())
        text += kLineEnd + model::LangText(98920).arg(CellText(notice.unnamedHeaderCell));
      if (!notice.missingKeyColumn.isEmpty())
        text += kLineEnd + model::LangText(98921).arg(notice.missingKeyColumn);
      // An empty header cell where a column's caption belongs, and the
      // caption it pushed beyond the cells the list reads.
      if (notice.emptyHeaderCell >= 0)
        text += kLineEnd + model::LangText(98906).arg(notice.emptyHeaderCell + 1);
      if (notice.unreadPosition >= 0)
        text += kLineEnd + model::LangText(98907).arg(QString::number(notice.headerCellsRead),
                                                      CellText(notice.unreadHeaderCell),
                                                      QString::number(notice.unreadPosition + 1));
      return text + StopLine(notice.stop);
    }
    case FileNotice::ReadFailed: {
      // Where and why it stopped, or that the file is not there.
      QString text = ListFileMessage(kImportFromFileErrorr, notice.listKind, notice.path) +
                     StopLine(notice.stop);
      if (notice.missing) text += kLineEnd + model::LangText(98924);
      return text;
    }
    case FileNotice::NotReadToEnd:
      break;
  }
  return model::LangText(98901) + kLineEnd + notice.path + StopLine(notice.stop);
}

QString StopLine(const ReadStop& stop) {
  if (stop.reason == ReadStop::None) return {};
  return kLineEnd + model::LangText(98932).arg(StopPlace(stop), StopReason(stop));
}

QStringList FailedFileLines(std::span<const FileRead> files) {
  QStringList lines;
  for (const FileRead& file : files) {
    // A file that does not exist is named by the notes alone.
    if (!file.failed || file.missing) continue;
    lines << (file.stop.reason == ReadStop::None
                  ? file.path
                  : model::LangText(98933).arg(file.path, StopPlace(file.stop),
                                               StopReason(file.stop)));
  }
  return lines;
}

QStringList ImportedFiles(std::span<const FileRead> files) {
  QStringList imported;
  for (auto file = files.begin(); file != files.end(); ++file) {
    if (file->kind < 0 || file->failed || !file->accepted) continue;
    const auto replaces = [&file](const FileRead& later) {
      return later.kind == file->kind && later.accepted;
    };
    if (std::none_of(file + 1, files.end(), replaces) && !imported.contains(file->path))
      imported << file->path;
  }
  return imported;
}

void ShowFileNotice(const FileNotice& notice) {
  if (notice.kind == FileNotice::NotReadToEnd)
    platform::MsgBox(FileNoticeText(notice), platform::Buttons::Ok, platform::Icon::Warning);
  else
    platform::MsgBox(FileNoticeText(notice));
}

void ShowRunEnd(const QString& complete, const QString& failedText, QStringList failedFiles,
                const QString& notes) {
  if (failedFiles.isEmpty()) {
    if (notes.isEmpty())
      platform::MsgBox(complete);
    else
      platform::MsgBox(complete + notes, platform::Buttons::Ok, platform::Icon::Warning);
    return;
  }
  failedFiles.removeDuplicates();
  platform::MsgBox(failedText + kLineEnd + failedFiles.join(kLineEnd) + notes,
                   platform::Buttons::Ok, platform::Icon::Warning);
}

void ShowImportEnd(std::span<const FileRead> files, const ImportChanges& changes) {
  // Beside the files that failed, the heading names no other file: the files
  // imported whole are listed by name, never "the others" (a file a later
  // file of its kind replaced was not).
  QStringList failed = FailedFileLines(files);
  const QString imported = failed.isEmpty() ? QString() : FileList(98905, ImportedFiles(files));
  ShowRunEnd(QStringLiteral("Import Complete!"), model::LangText(98902), std::move(failed),
             imported + ImportEndNotes(files, changes));
}

void ShowExportEnd(const QStringList& failedFiles) {
  ShowRunEnd(QStringLiteral("Export Complete!"), model::LangText(98903), failedFiles);
}

QString ListFileMessage(const char* word, int kind, const QString& path) {
  return QLatin1String(word) + QString::number(kind) + QStringLiteral("--") + path;
}

void ShowListFileNotWritten(int kind, const QString& path) {
  platform::MsgBox(ListFileMessage(kExportToFileError, kind, path));
}

void ShowSettingNotSaved(const QString& path) {
  platform::MsgBox(model::LangText(98900) + kLineEnd + path, platform::Buttons::Ok,
                   platform::Icon::Warning);
}

QString ListWindowCaption(bool import) { return model::LangText(import ? 29100 : 29130); }

QString ListSetCaption(bool import) { return model::LangText(import ? 29101 : 29131); }

QString ListSetButtonCaption(bool import) {
  return model::WithAccessKey(ListSetCaption(import), u'A');
}

QString ListSetFileType() { return model::LangText(29104); }

QString ListRunButtonCaption(bool import) {
  return import ? model::WithAccessKey(model::LangText(29102), u'I')
                : model::WithAccessKey(model::LangText(29132), u'E');
}

QString ListCloseButtonCaption() { return model::WithAccessKey(model::LangText(29103), u'C'); }

QString KindButtonCaption(const QString& kindName, char accessKey) {
  return model::WithAccessKey(kindName, QLatin1Char(accessKey));
}

QString ContactDownloadsFileType() { return QStringLiteral("Down Contact List"); }

QString ReplaceFileQuestion(const QString& path) {
  return path + kLineEnd + model::LangText(99120);
}

QString ListRunProgressCaption() { return model::LangText(30603); }

QString OptionalColumnsCaption() { return model::LangText(29300); }

QString OptionalColumnsLabel() { return model::LangText(12005); }

QString OptionalColumnCaption(int headerTextId) { return model::LangText(headerTextId); }

QString NameModeCaption() { return QStringLiteral("Mode Select"); }

QString NameModeBoxCaption() {
  return QStringLiteral("Contacts name is not unique    Channel name is not unique");
}

QString NameModeOkCaption() { return QStringLiteral("&OK"); }

void ShowListSetNotRead() { platform::MsgBox(QStringLiteral("ImportFromFileListError")); }

void ShowListSetNotWritten() { platform::MsgBox(QStringLiteral("ExportToFileListError")); }

QString ImportEndNotes(std::span<const FileRead> files, const ImportChanges& changes) {
  QStringList missing;
  QStringList utf8;
  for (const FileRead& file : files) {
    if (file.missing && !missing.contains(file.path)) missing << file.path;
    if (file.utf8 && !utf8.contains(file.path)) utf8 << file.path;
  }
  QString text = FileList(98925, missing) + FileList(98904, utf8);
  if (const QString changed = changes.Text(); !changed.isEmpty())
    text += kLineEnd + kLineEnd + changed;
  return text;
}

}  // namespace lists

#pragma once

// Whole import and export runs over edition A's kinds: files written into a
// temporary folder, the drivers run as the dialogs would call them, and what
// the user would have seen recorded: messages and answers, the progress
// window and the grids announced for redrawing.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>
#include <initializer_list>
#include <span>
#include <utility>
#include <vector>

#include "channel_list_files.h"
#include "datafile/dcf_file.h"
#include "lists/runs/list_runs.h"
#include "model/data_set.h"
#include "model/grid_observer.h"
#include "model/model_globals.h"
#include "model/progress.h"
#include "platform/notifier.h"

namespace liststest {

// What the progress counter asked of its window; window events run `onEvents`.
class ProgressLog : public model::ProgressView {
 public:
  void ShowWindow(const QString& text) override {
    open = true;
    captions << text;
  }
  void CloseWindow() override {
    open = false;
    ++closes;
  }
  void SetBarValue(int which, int value) override {
    (which == 0 ? stageBar : stepBar).push_back(value);
  }
  void ProcessEvents() override {
    if (onEvents) onEvents();
  }

  bool open = false;
  QStringList captions;
  int closes = 0;
  std::vector<int> stageBar, stepBar;
  std::function<void()> onEvents;
};

class GridLog : public model::GridObserver {
 public:
  void ReShowGrid(int16_t kind) override { grids.push_back(kind); }
  std::vector<int16_t> grids;
};

// One file of a run: its kind, the column ids its header names and its data
// lines. A cell "@n" is language text n.
struct RunFile {
  int kind;
  std::vector<int16_t> columns;
  std::vector<std::vector<QByteArray>> rows;
};

// The message that ends an import run in which these files failed and these
// files were imported whole.
QString FailedImport(const QStringList& files, const QStringList& imported = {});

// A cell of a run's file of its kind as the run's closing message names it:
// the value given and the value stored, or (`stored` empty) its row left out.
// With `kept`, a cell of a list the run kept: its value before and now. A
// row left out with `why`: the reason its line gives, in English.
struct NamedCell {
  int kind;
  int32_t row;
  int16_t column;
  QByteArray given;
  QString stored;  // a null text: the row was left out
  bool kept = false;
  const char* why = nullptr;
};

// A run of hand-made files with values their fields or the radio cannot
// take: the cells it names, and whether the working data hold what it stored.
struct FittingRun {
  const char* what;
  std::vector<RunFile> files;
  std::vector<NamedCell> named;
  std::function<bool(const model::DataSet&)> stored;
  // The lines of the settings whose windows the run changed (first).
  QStringList settingLines{};
};

// A run of hand-made files over data `setUp` makes of an empty working set:
// the closing message's lines about the lists (first), its lines about cells
// (of the files and of the lists kept), and the count of lines beyond those
// shown; whether the working data hold what it stored.
struct OutcomeRun {
  const char* what;
  std::function<void()> setUp;
  std::vector<RunFile> files;
  QStringList listLines;
  std::vector<NamedCell> named;
  std::function<bool(const model::DataSet&)> stored;
  int more = 0;
};

// Sets the band of the model globals for the lifetime of the object.
class ScopedBand {
 public:
  explicit ScopedBand(int16_t code);
  ~ScopedBand();
  ScopedBand(const ScopedBand&) = delete;
  ScopedBand& operator=(const ScopedBand&) = delete;

 private:
  QString text_;
  model::BandLimits limits_;
};

// Changes the current directory for the lifetime of the object.
class ScopedCurrentDir {
 public:
  explicit ScopedCurrentDir(const QString& dir);
  ~ScopedCurrentDir();
  ScopedCurrentDir(const ScopedCurrentDir&) = delete;
  ScopedCurrentDir& operator=(const ScopedCurrentDir&) = delete;

 private:
  QString saved_;
};

// A file of a kind that stops at its first row (where and why, as the run's
// end names it: "row 1: ..."), and a file of the kind read whole.
struct NoRowFile {
  const char* what;
  int kind;
  QByteArray file;
  QString stop;
  QByteArray whole;
};

// A case of ListRunTest::ExpectColumnWordsReadAsWords (list_run_fixture.cpp).
struct ColumnWordCase;
// A case of the closing message's lines (closing_lines_fixture.cpp).
struct LinesCase;

class ListRunTest : public ChannelListFileTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A file of the temporary folder holding the bytes; its path.
  QString Write(const QString& name, const QByteArray& bytes);
  // Files of kinds: each kind's file is written as "kind<k>.csv".
  QStringList WriteFiles(const std::vector<RunFile>& files);
  // The paths of a dialog: the given kinds' paths, the others empty.
  static QStringList Paths(std::initializer_list<std::pair<int, QString>> files);

  // The working set's bytes, to tell that a run changed nothing.
  static QByteArray WorkingBytes();

  // Imports a list-set file as the import dialog does (RunListSetImport)
  // twice from the same working set: first with the ties of the merge's
  // order broken the other way (lists::ScopedMergeTies), then in the merge's
  // own order. Both runs must end alike: the same working set (`forms` name
  // the first field that differs), the same messages, the same end and
  // failed files; else the data lean on an order of kinds that no
  // declaration of the merge holds. Returns the second run's result; its
  // data, messages (the notifier holds nothing else), progress, grids and
  // conflict reports stay as if it had run alone. No answers may be queued.
  lists::ListRunResult ImportListSetBothWays(
      const QString& listSet,
      const datafile::DcfDescription& forms = datafile::DcfDescriptionEditionA());
  // The name of a record of a kind's live list (channels, radio IDs, zones,
  // contacts, the DMR ID list).
  static QString LiveName(int kind, int index);

  void QueueAnswers(std::vector<platform::Answer> answers) {
    notifier_.QueueAnswers(std::move(answers));
  }

  // The closing message of a run of these files (by kind) that ended with
  // `ending` ("Import Complete!", or the message naming the failed files) and
  // named these cells; the ending alone when nothing is named.
  // The lines about the lists (`listLines`) stand first.
  static QString Closing(const QString& ending, const QStringList& paths,
                         const std::vector<NamedCell>& named, const QStringList& listLines = {});
  // The line of a member a kept list lost, of a list freed, and that no zone is left.
  static QString MemberLost(int kind, const QString& list, const QString& member);
  static QString ListFreed(int kind, const QString& list);
  static QString NoZoneLeft();
  // The line of a setting that now names another record, as the user reads
  // it in English.
  static QString SettingLine(const char* window, const char* field, const char* before,
                             const char* now);
  // The lines of edition A's four zone settings (the memory zones and the
  // power-on zones) whose window showed `before` and shows `now`.
  static QStringList ZoneSettingLines(const char* before, const char* now);
  // The alarm lines of a run whose channel file gives no type over data whose
  // first analogue channel was `channel`: Brenlow's factory template is
  // digital, so its analogue alarm's list loses the file's channels and its
  // digital alarm's list, empty before, shows `channel`; VendraE's template is
  // analogue and nothing changes (no line).
  static QStringList DigitalTemplateAlarmLines(const char* channel);
  // The line of the alarm whose list holds the kind of channel (analogue or
  // digital) the channel template makes, whose window showed `before` and
  // shows `now`.
  static QString TemplateAlarmLine(const char* before, const char* now);
  // Messages()'s closing text: `heading` and, where given, the lines.
  static QString WithLines(const QString& heading, const QStringList& lines);
  // Each run from new data, as the import dialog runs it: it completes, its
  // closing message names its cells, the working data hold what it stored,
  // and they build a write image without a box (both parts of a transfer chosen).
  void ExpectFittingRuns(std::span<const FittingRun> runs);
  // Points the alarm channels and the FM memory channel at records no file
  // of a run gives, for runs that tell of cells and lists alone (the settings' own lines are
  // tested apart).
  static void SettingsNameNoImportedRecord();

  // Each run: it completes, its closing message is the run's lines exactly,
  // the working data hold what it stored, and they build a write image
  // without a box.
  void ExpectOutcomeRuns(std::span<const OutcomeRun> runs);
  // One run from new data: the lines of its closing message.
  QStringList ClosingLines(const OutcomeRun& run);
  // The runs both programs share: a contact file without a contact that
  // channels, a key and group lists name; a channel file that drops and
  // renames channels that zones and scan lists name; a DTMF code file that
  // drops a code; a file of 60 channels that holds no zone's channel; a
  // member given twice; decimals a field rounds; texts longer than the radio
  // holds; a channel row without a name.
  static std::vector<OutcomeRun> SharedOutcomeRuns();

  // Shared by both programs' tests:
  // Data of band 4 (UHF 440 to 480 MHz) whose channels lie outside the band,
  // exported as a list set and imported back: the import brings the channels
  // into the band and names them, and every zone and scan list keeps every
  // member and priority channel.
  void ExpectOutOfBandChannelsKeepTheirLists(bool sameName);
  // Receive group lists written without the name-uniqueness mode (no ID
  // column) and imported with it keep every list and member.
  void ExpectGroupListsWithoutIdsKept();
  // Data whose references name records not in use (a contact, a radio ID, a
  // zone's channel A, a priority channel, a member channel without a name),
  // exported as a list set and imported back: each cell the export wrote
  // empty and the import filled is named; the member without a name, written
  // as an empty part, names none and is not.
  void ExpectReferencesToRecordsNotInUseNamed();
  // The power-on channels, both on one place of their zone's four channels
  // ("VFO", the first, a middle or the last), through channel files that
  // drop or rename the zone's first channel or drop its third: each is named
  // exactly when the general settings window shows another channel at its
  // place (or "VFO" beyond the zone's last), and each keeps its place while
  // the zone has it, else takes "VFO" (0). `fields` are the two settings'
  // captions.
  void ExpectPowerOnChannelsNamedAsShown(const char* field1, const char* field2);
  // List sets naming some of the files of two exported sets over working
  // data that name the records otherwise: one renames the channels and the
  // contact, so that the kept zone, scan list, group list and channels lose
  // what they name, or the files name lists the kept lists' resolves free;
  // the other holds the channels in a zone and a scan list of other names,
  // so that a scan list finds its channels in an imported zone alone. Each
  // run ends alike with the ties of the merge's order broken either way
  // (ImportListSetBothWays).
  void ExpectRenamingListSetsEndAlikeBothWays(
      const datafile::DcfDescription& forms = datafile::DcfDescriptionEditionA());
  // The program's own export of channels and zones imported back names no
  // setting, with each power-on channel on a middle channel of its zone.
  void ExpectOwnExportNamesNoSetting();
  // Records that bear a column's own word as their name (a channel "None"
  // or "Current channel" as a priority channel, a scan list or receive group
  // list "None" that channels name, a contact "Off" that a key calls, a
  // channel and contacts "None" as members), each list exported by the
  // program and imported back in the name mode `sameName`: a cell that is
  // its column's word reads as that word, and is named with the record of
  // that name it did not take; nothing else is named. Lists the run keeps
  // keep their records, a record named so among them included, and one that
  // is gone is named.
  void ExpectColumnWordsReadAsWords(bool sameName);
  static std::vector<ColumnWordCase> ColumnWordCases(bool sameName);
  // Channels named "None", "Current channel", "Off" and "VFO" as zone and
  // scan-list members, priority channels and settings' channels, the
  // program's own export of channels, zones and scan lists imported back in
  // the name mode `sameName`: with frequencies, nothing changes and nothing
  // is named; without, the priority channels read as the words, each line
  // naming the channel the row named.
  void ExpectWordNamedChannelsComeBack(bool sameName);
  // A record that a kept list names renamed by an import so that the
  // reference, no longer found, shows its column's word for none while a
  // record bears that word (a key's contact renamed "Off", edition A's
  // channel's scan list renamed "None"): its line says that no record is
  // meant; a word no record bears reads as before. The same of a reference
  // that named no record before, shown as "None" while a record bore that
  // name, which the merge gives a record (a channel's contact or radio ID, a
  // zone's channel A); a key or channel that named none keeps naming none.
  void ExpectKeptWordsNotMisread(bool sameName);
  // Lists whose members and references name records not in use (a channel
  // of a zone and of a scan list, the scan list's priority channel, a group
  // list's contact), kept by an import of the program's own file of `kind`
  // (radio IDs, or channels): each member left out and the priority channel
  // are named by their record's row, which the export's empty cell does not
  // tell.
  void ExpectKeptRecordsNotInUseNamed(bool sameName, int kind);
  // In the name-and-frequency mode an APRS report channel on an analogue
  // channel, which its window shows as "Current channel", stays so through
  // a channel file that gives its channel other frequencies: it reports the
  // current channel, the window's word takes no frequencies, and no line is
  // given.
  void ExpectWindowWordsTakeNoFrequencies();
  // Zones whose stored names the code page does not show as they are (a lead
  // byte without its trail byte) hold the memory, power-on and priority
  // zones: the zone list's own export imported back leaves each on its zone
  // and names nothing.
  void ExpectZoneSettingsKeptByTheZonesStoredBytes();
  // A DMR ID file whose quoted cell spans lines and more than 10000
  // characters (the limit of a line without a header), in its first, a
  // middle or its last row: the run imports every row and names no failure.
  void ExpectLongQuotedDmrIdCellsImportWhole();
  // The runs of stored_as_asked_runs.cpp, in both name modes:
  // Three rows of each kind whose duplicate names the run asks about, each
  // name longer than its 16-byte field (double-byte names among them),
  // answered "give each its own name": every name is unique as stored, each
  // the name cut or its variant, and the closing message names each cell
  // stored otherwise; where the mode asks nothing the names stay the first.
  void ExpectDuplicateNamesUniqueAsStored();
  // Files of 10,000 contacts whose names, cut to the field, share one name
  // in groups of ten, or that all bear one name: every name stored is
  // unique, each the variant its turn gives.
  void ExpectTenThousandContactsUniqueAsStored();
  // Duplicate names answered "give each its own name" whose first variant a
  // later row of the run's files bears (names of 15, 16 and 17 bytes and
  // double-byte names among them; a downloaded contact list), or a VFO the
  // run keeps: the later row keeps its name, each duplicate takes a variant
  // no row of the run gives, and every reference of the run (zone and
  // scan-list members, channel A and B, a priority channel, a channel's
  // contact, radio ID and scan list, a group list's member, a key's call,
  // the settings that named a zone) ends on the row its file designates. A
  // variant takes no name of a record before the run either: a kept list's
  // member or a setting that named a record no file gives is named as lost,
  // never moved silently onto a renamed row (`powerOnZone1` and
  // `powerOnZone2` the power-on zones' captions). In both name modes where the mode asks about the
  // names.
  void ExpectVariantsTakeNoNameOfTheRun(const char* powerOnZone1, const char* powerOnZone2);
  // DMR ID files with a line of more than 10000 characters after the header
  // or after a first line of data (line ends CR LF and LF, quoted cells over
  // lines after it), as the first line of a file without a header (CR LF, LF,
  // CR; 10,001 and 32,768 characters; 400 rows), and a header made long by a
  // caption beyond the columns read: every row is read once, in its row, its
  // remarks cut and named, none after it lost.
  void ExpectLongDmrIdLinesAreRows();
  // Settings that name a record (report channels, alarm channels, power-on
  // zones and channels, the FM memory channel) whose record a file drops,
  // renames or changes: each ends at the value its window shows (its OK
  // stores the same), and its line says what the window now shows.
  // `brenlow`: the general window's captions of edition B.
  void ExpectSettingsEndAsTheirWindowsShowThem(bool brenlow);
  // A scan list's priority channels and a zone's channel A and B whose
  // channel a file renames, drops or leaves in no zone, and priority channels
  // a scan-list file names that no channel bears or whose member lies in no
  // zone: each ends at a value its window lists (a member, else none), the
  // window's OK storing the same, and its line says what the window now
  // shows. A priority channel a file names beside the members stays as
  // given.
  void ExpectListChannelsEndAsTheirWindowsShowThem();
  // A list set of two channel files, the later one refused by its header (it
  // names no column, or not the channel's name): the earlier file's rows
  // stand, and the run's end names the refused file as failed and the earlier
  // one as imported.
  void ExpectARefusedLaterFileClearsNothing();
  // Files of channels, contacts, zones, group lists and DMR IDs (and
  // `more`) that stop at their first row (a row number out of range, a quote
  // never closed, a cell no column can take, a line too long, a DMR ID file
  // without a header whose first line opens a quote): each run of one such
  // file changes nothing and names the file and why; in a list set after a
  // file of its kind read whole, the run ends as the earlier file alone would.
  void ExpectAFileThatReadsNoRowChangesNothing(std::span<const NoRowFile> more = {});
  // Files of two columns (`kinds`: a row number and a text) whose header has
  // an empty cell with values under it before the text's caption: each is
  // refused, and its box says why (the empty cell, and the caption it pushed
  // beyond the columns the list reads); its list stays as it was.
  void ExpectAnEmptyHeaderCellBeforeTheTextNamed(std::initializer_list<int> kinds);

  // The closing message's lines that could read alike or say the wrong
  // thing (closing_lines_fixture.cpp), each a table of runs, in both name
  // modes where the mode matters:
  // A kept channel's scan list (Brenlow: its first scan-list position) and
  // receive group list "None" and a key's contact "Off" that a file leaves
  // out, leaves without a member or leaves without a key value: one line
  // each, the record of the word's name gone.
  void ExpectKeptWordRecordsLeftOutNamed();
  // A file's reference that finds no record and is now its column's word for
  // none (a channel's scan and group list, a priority channel, a key's
  // target): its line says that no record is meant where a record bears the
  // word, in a file a later one replaced too, and is the plain line where
  // none does.
  void ExpectStoredWordsSayNoRecordIsMeant();
  // A power-on channel (`powerOnField` its caption) now the window's entry
  // "VFO" while a channel is named "VFO": its line says that no record is
  // meant, also where the text reads the same before and after.
  void ExpectSettingWordsSayNoRecordIsMeant(const char* powerOnField);
  // Channels a channel file brings into the band: their own lines alone, no
  // line of the kept zone and scan list that name them; a channel given
  // another frequency within the band is another channel.
  void ExpectChannelsBroughtIntoTheBandNameNoKeptLine();
  // Kept zones, scan lists and group lists whose members are records in use
  // without a name (and not in use): a list line each.
  void ExpectKeptMembersWithoutNameNamed();
  // Number cells of blanks and tabs read and named as empty cells.
  void ExpectBlankNumberCellsReadAsEmpty();
  // 5-tone codes whose stored form the cut shortened are named; small letters
  // and a tab after the code are not.
  void ExpectFiveToneCodesCutNamed();
  // A list set whose middle channel file stops at a row: the stop names the
  // row, no other line does.
  void ExpectTheStopRowNamedByTheStopLineAlone();

  ProgressLog progress_;
  GridLog grids_;
  int reports_ = 0;  // the conflict report window shown

 private:
  // The runs of the cases above in one name mode.
  void ExpectLinesCases(bool sameName, const std::vector<LinesCase>& cases);
  void ExpectKeptWordRecordsLeftOutNamedInMode(bool sameName);
  void ExpectStoredWordsSayNoRecordIsMeantInMode(bool sameName);
  void ExpectSettingWordsSayNoRecordIsMeantInMode(bool sameName, const char* powerOnField);
  void ExpectChannelsBroughtIntoTheBandNameNoKeptLineInMode(bool sameName);
  void ExpectBlankNumberCellsReadAsEmptyInMode(bool sameName);

  model::ProgressView* savedView_ = nullptr;
  model::GridObserver* savedObserver_ = nullptr;
};

}  // namespace liststest

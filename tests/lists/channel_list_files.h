#pragma once

// List files of the channels, zones and scan lists written from and read into
// the working set of ImportMergeTest, in a temporary folder, with every
// message recorded.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>
#include <initializer_list>
#include <map>
#include <span>
#include <vector>

#include "import_fixture.h"
#include "model/data_set.h"
#include "platform/notifier.h"

namespace liststest {

class ChannelListFileTest : public ImportMergeTest {
 protected:
  void SetUp() override;

  // The header cell of a column of a kind, in the current language.
  static QByteArray Header(int kind, int16_t columnId);
  // The ANSI bytes of a language text.
  static QByteArray Text(int id);
  // A CSV file: each line's cells quoted and joined by commas, lines ended by CR LF.
  static QByteArray Csv(std::initializer_list<std::vector<QByteArray>> lines);
  // A file of a kind whose header names these columns (0 the row number).
  static QByteArray File(int kind, const std::vector<int16_t>& columns,
                         std::initializer_list<std::vector<QByteArray>> rows);

  // Writes the kind's file from the working set; its bytes.
  QByteArray Export(int kind);
  // Reads bytes as a file of the kind into its staging list, in a run of its
  // own; the result of ImportListFile.
  bool Read(int kind, const QByteArray& bytes);
  // Reads the files in one run (kind, bytes) and merges them.
  void ImportFiles(std::initializer_list<std::pair<int, QByteArray>> files);

  QString PathOf(int kind) const;
  QStringList Messages() const { return notifier_.Texts(); }
  void ClearMessages() { notifier_.Clear(); }
  // The read-failure message of a kind's file.
  QString ReadFailure(int kind) const;
  // The same naming the row and cell the reading stopped at.
  QString RowFailure(int kind, int32_t row, int16_t column, const QByteArray& given) const;
  // The lines naming what the reads since the last Read or ImportFiles
  // changed, once the files read are committed.
  QStringList ChangeLines();
  // The line of a cell of a kind's file (PathOf, or `file`): the value given
  // and the value stored, or its row left out.
  QString ChangeOf(int kind, int32_t row, int16_t column, const QByteArray& given,
                   const QString& stored) const;
  QString LeftOutOf(int kind, int32_t row, int16_t column, const QByteArray& given) const;
  static QString ChangeIn(const QString& file, int kind, int32_t row, int16_t column,
                          const QByteArray& given, const QString& stored);
  static QString LeftOutIn(const QString& file, int kind, int32_t row, int16_t column,
                           const QByteArray& given);
  // The part of a run's closing message that names these lines.
  static QString Changes(const QStringList& lines);

  // The data lines of a kind's exported file, without the header and line ends.
  QList<QByteArray> ExportedRows(int kind);
  // Reads row 1 of a channel file with a name column and one more column holding `cell`.
  bool ReadChannelCell(int16_t column, const QByteArray& cell);
  // Row 2 of a three-row file holds `cell` in `column`, rows 1 and 3 a name and
  // `other`: the file ends at row 2 with the read failure naming the cell, row
  // 1 staged, row 2 left out (named by the stop line alone) and row 3 not read.
  void ExpectCellEndsTheFile(int kind, int16_t column, const QByteArray& cell,
                             const QByteArray& other);
  // The same file in which the cell of row 2 is stored as `stored` and named:
  // no message, and all three rows staged.
  void ExpectCellNamed(int kind, int16_t column, const QByteArray& cell, const QByteArray& other,
                       const QString& stored);
  // Number cells of both editions' channel files, each beyond its field, and
  // the cell the staged channel then shows: the channel template's value.
  struct NamedCellCase {
    int16_t column;
    QByteArray cell;
    QString stored;
    // The cell of the rows around it: one the merge keeps as it is.
    QByteArray other = "1";
  };
  static std::vector<NamedCellCase> ChannelNumbersBeyondTheirField();

  // Staged records and their references by row (1-based).
  static model::CHData& StagedChannel(int row) {
    return Stage().Channels[static_cast<size_t>(row - 1)];
  }
  static lists::ChannelRefNames& StagedRefs(int row) {
    return Stage().ChannelRefs[static_cast<size_t>(row - 1)];
  }
  static model::ZoneData& StagedZone(int row) {
    return Stage().Zones[static_cast<size_t>(row - 1)];
  }
  static lists::ZoneMemberRefs& ZoneRefs(int row) {
    return Stage().ZoneRefs[static_cast<size_t>(row - 1)];
  }
  static model::ScanData& StagedScan(int row) {
    return Stage().ScanLists[static_cast<size_t>(row - 1)];
  }
  static lists::ScanMemberRefs& ScanRefs(int row) {
    return Stage().ScanRefs[static_cast<size_t>(row - 1)];
  }
  static model::GCallData& StagedGroup(int row) {
    return Stage().GroupLists[static_cast<size_t>(row - 1)];
  }
  // What the first `count` member references of a zone or scan list hold of
  // one attribute ('n' name, 'r' RX, 't' TX, 's' slot, 'c' colour code), blank-separated.
  template <typename Refs>
  static std::string RefTexts(const Refs& refs, int count, char attr) {
    std::string out;
    for (int m = 0; m < count; ++m) {
      const lists::ChannelRef& r = refs.Members[static_cast<size_t>(m)];
      if (m > 0) out += ' ';
      switch (attr) {
        case 'n':
          out += r.Name.toStdString();
          break;
        case 'r':
          out += QByteArray::number(r.RX).toStdString();
          break;
        case 't':
          out += QByteArray::number(r.TX).toStdString();
          break;
        case 's':
          out += std::to_string(r.Slot);
          break;
        default:
          out += std::to_string(r.CC);
      }
    }
    return out;
  }
  // The Valid word of a staged channel (kind 0), zone, scan list or RX group list.
  static int16_t StagedValid(int kind, int row);
  // Parts "<part>0" to "<part>count-1" joined by "|".
  static QByteArray Repeated(const char* part, int count);

  // A channel cell and what it leaves in a field of the staged channel or its references.
  using ChannelField = std::function<int64_t(const model::CHData&, const lists::ChannelRefNames&)>;
  static ChannelField FieldOf(int16_t model::CHData::*field);
  static ChannelField FieldOf(uint8_t model::CHData::*field);
  struct ChannelCellCase {
    int16_t column;
    QByteArray cell;
    ChannelField field;
    int64_t expected;
  };
  void ExpectChannelCells(std::span<const ChannelCellCase> cases);

  // A tone cell read in the decode and in the encode column (7 and 8), and the
  // tone type, CTCSS index, DCS code and user tone it leaves.
  struct ToneCellCase {
    const char* cell;
    int16_t type, ctcss, dcs, userTone;
  };
  void ExpectToneCells(std::span<const ToneCellCase> cases);

  // Cells of a channel row after its name, and the offset direction and offset they give.
  struct TxCellCase {
    const char* what;
    std::vector<int16_t> columns;
    std::vector<QByteArray> cells;
    int16_t dup;
    double offset;
  };
  void ExpectTxCells(std::span<const TxCellCase> cases);

  // A zone and a scan list whose members are channels with and without a slot
  // text, with negative colour codes, without RX and with a blank name, each
  // channel made ready by `adapt`; written to their files, the lists changed,
  // and the files imported again. Every member the lists carry must come back
  // in order with its own channel, channel A and B and the priority channels
  // included.
  void RoundTripAlignedMembers(bool sameName,
                               const std::function<void(model::CHData&)>& adapt = {});

  platform::RecordingNotifier notifier_;
  QTemporaryDir dir_;

 private:
  // Commits the files read and works out the run's closing message.
  void CommitFilesAndCompare();
  // Whether the files read since the last Read or ImportFiles were committed.
  bool committed_ = false;
  platform::ScopedNotifier scoped_{&notifier_};
};

// Other channels, zones and scan lists in the places of a set's, from `other`;
// the channels and zones the settings name stay (the alarm and APRS report
// channels, the work, priority and power-on zones), since an import finds them
// again by their names.
void ReplaceChannelLists(model::DataSet& set, const model::DataSet& other);

// Keeps a data set to the values the channel, zone and scan-list columns
// carry: every enumeration within its texts, switches 0 or 1, tones the cells
// can name, a user tone that is not a list entry, no offset without a direction.
void MakeChannelListsCarriable(model::DataSet& set);

// How a channel file names a channel's scan lists: edition A's single scan
// list, or edition B's set of eight with the two own IDs.
enum class ChannelScanLists { Single, Set };

// What an import gives for what no column carries: the channels' from the
// template (what the other edition's file carries included), the zones' and
// scan lists' spare bytes zero, and records no row names empty.
void TakeUncarriedFields(model::DataSet& set, ChannelScanLists scanLists);

}  // namespace liststest

#include "model/channel_template.h"

#include <QFile>
#include <QSaveFile>

#include "model/channel_record_form.h"
#include "model/data_file_hooks.h"
#include "model/data_set.h"
#include "model/model_globals.h"
#include "model/new_data.h"
#include "model/seams.h"
#include "platform/codec.h"
#include "platform/notifier.h"
#include "platform/program_paths.h"

namespace model {

namespace {

// The template starts zero-filled, as every record does before new data.
CHData& TemplateRecord() {
  static CHData channelTemplate{};
  return channelTemplate;
}

void ReportSaveFailure(const QString& path, const QString& reason) {
  platform::MsgBox(QStringLiteral("SaveDefaultChannel_Error: %1 (%2)").arg(path, reason),
                   platform::Buttons::Ok, platform::Icon::Warning);
}

}  // namespace

CHData& ChannelTemplate() { return TemplateRecord(); }

QString DefaultChannelFilePath() {
  return platform::ProgramPaths::UserFile(QStringLiteral("Default.ini"));
}

void SetChannelTemplateDefaults(CHData& record) { Seams().SetChannelTemplateDefaults(record); }

void SetFactoryChannelFields(CHData& record) { Seams().SetFactoryChannelFields(record); }

void SetFactoryChannelFieldsEditionA(CHData&) {}

void SetChannelTemplateDefaultsEditionA(CHData& r) {
  r.Type = 1;
  r.Power = 2;
  r.WN = 0;
  r.Invert = 0;
  r.OVIE = 0;
  r.OacsuSet = 0;
  r.TalkAround = 0;
  r.Dec_Type = 0;
  r.Dec_CTCSS = 0;
  r.Dec_DCS = 17;
  r.Enc_Type = 0;
  r.Enc_CTCSS = 0;
  r.Enc_DCS = 17;
  r.Define_CTCSS = 2511;
  r.Call_ID = 0;
  r.Own_ID = 0;
  r.Ptt_ID = 0;
  r.RepLock = 0;
  r.SQLCON = 0;
  r.ScanList = 255;
  r.GroupID = 0;
  r.RPGA = 0;
  r.RPGRCODE_2T = 0;
  r.RPGRCODE_5T = 0;
  r.DTMFCode = 0;
  r.CC = 1;
  r.Slot = 0;
  r.TDMA = 0;
  r.TRUNK = 0;
  r.BS_Mode = 0;
  r.EMG_Key = 0;
  r.Alone = 0;
  r.EMG_Kind = 0;
  r.link_measure = 0;
  r.simplex = 0;
  r.DigiAprsUpDate = 0;
  r.DigiAprsUpNum = 0;
}

void FactoryDefaultChannel() {
  CHData& t = ChannelTemplate();
  const BandLimits& limits = Globals().Limits;
  t.RX_Fre = (limits.rxLow[0] + limits.rxHigh[0]) / 2;  // middle of the UHF receive range
  t.Dup = 0;
  t.Offset_Fre = 0;
  platform::SetFixedText(t.Name, u"Channel 1");
  SetChannelTemplateDefaults(t);
  SetFactoryChannelFields(t);
  t.Valid = 1;
}

void LoadDefaultChannel() {
  QFile file(DefaultChannelFilePath());
  if (!file.exists() || !file.open(QIODevice::ReadOnly)) {
    FactoryDefaultChannel();
    return;
  }
  const QByteArray bytes = file.read(kStoredChannelSize);
  // A file shorter than one record is taken as unreadable: a partial record
  // would mix stored values with stale ones.
  if (bytes.size() < kStoredChannelSize) {
    FactoryDefaultChannel();
    return;
  }
  CHData loaded = ChannelTemplate();
  LoadChannelRecord(reinterpret_cast<const uint8_t*>(bytes.constData()), loaded);
  // A damaged file can hold any value: what a data file or the radio cannot
  // take becomes the factory template's.
  FactoryDefaultChannel();
  DataFileHooksTable().FitChannelTemplate(loaded, ChannelTemplate());
  ChannelTemplate() = loaded;
}

bool SaveDefaultChannel() {
  const QString path = DefaultChannelFilePath();
  // The record goes over the first 214 bytes; whatever follows stays.
  QByteArray contents;
  QFile existing(path);
  if (existing.exists()) {
    if (!existing.open(QIODevice::ReadOnly)) {
      ReportSaveFailure(path, existing.errorString());
      return false;
    }
    contents = existing.readAll();
    existing.close();
  }
  if (contents.size() < kStoredChannelSize) contents.resize(kStoredChannelSize, '\0');
  StoreChannelRecord(ChannelTemplate(), reinterpret_cast<uint8_t*>(contents.data()));

  // Written to a temporary file renamed over the old one only when complete,
  // so a failed save leaves the previous template file intact.
  QSaveFile out(path);
  if (!out.open(QIODevice::WriteOnly)) {
    ReportSaveFailure(path, out.errorString());
    return false;
  }
  // The explicit flush catches a short write: commit() alone does not see a
  // failure of the buffered bytes it writes while closing.
  if (out.write(contents) != contents.size() || !out.flush() || !out.commit()) {
    const QString reason = out.errorString();
    out.cancelWriting();
    ReportSaveFailure(path, reason);
    return false;
  }
  return true;
}

void MakeDefaultChannel(int n, double rxFre, int16_t dup, double offset) {
  if (n < 1 || n > kChannelCount) return;
  CHData& ch = Working().Channels[n - 1];
  ch = ChannelTemplate();
  ch.ID = static_cast<int16_t>(n);
  ch.RX_Fre = rxFre;
  ch.Dup = dup;
  ch.Offset_Fre = offset;
  platform::SetFixedText(ch.Name, QStringLiteral("Channel ") + RowLabelText(kListChannels, n, 0));
  ch.Valid = 1;
  // A new channel has no contact pending from a radio read, as a cleared
  // channel: the template's own values of these two fields are not copied.
  ch.PendingContact = -1;
  ch.Spare2 = -1;
}

}  // namespace model

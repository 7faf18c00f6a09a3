// The messages that name what the program could not keep as it was, shown in
// the program's message box in every language: whole, and pictured in
// build/screens/.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <functional>

#include "datafile/range_corrections.h"
#include "datafile/text_loss.h"
#include "lists/files/csv_writer.h"
#include "lists/runs/list_runs.h"
#include "model/lang_text.h"
#include "platform/codec.h"
#include "platform/notifier.h"
#include "platform/ui/message_box_notifier.h"
#include "support/gui_helpers.h"
#include "support/test_env.h"

namespace {

// Raises three kinds of message through the real message box, once per language, and checks that
// none of their texts is cut. Each function below builds its message and returns only when the box
// is closed, so the test queues the handler that measures, pictures and closes the box before
// calling it. The number here is the contacts' place in the list of import paths.
constexpr int kContacts = 5;

// The end of an import run that read a UTF-8 file and left a row out of use.
void ImportRunWithNotes(const QString& folder) {
  const QString path = folder + QStringLiteral("/联系人 contacts.csv");
  // The header the program writes, in the language, as UTF-8 text.
  ASSERT_TRUE(lists::ExportListFile(kContacts, path));
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  // Only the exported header is kept: it is decoded from the ANSI code page and written back as
  // UTF-8, ahead of the test's own rows.
  const QByteArray header = platform::FromAnsi(file.readLine()).toUtf8();
  file.close();
  ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  file.write(header);
  file.write("\"1\",\"1,5\",\"\xE5\xBC\xA0\xE4\xB8\x89\"\r\n\"2\",\"7\",\"Bob\"\r\n");
  file.close();
  // Six entries, 0 to 5, of which only the last is filled, so the run is given no file for the
  // other kinds.
  QStringList paths(kContacts + 1);
  paths[kContacts] = path;
  lists::RunListImport(paths);
}

void TextLoss() {
  datafile::TextLoss loss;
  // Counts of 3, 1250 and 1 put numbers of different widths into the message.
  loss.Note(datafile::TextLoss::kContacts, 3);
  loss.Note(datafile::TextLoss::kDmrIds, 1250);
  loss.Note(datafile::TextLoss::kAlarmCall, 1);
  platform::MsgBox(loss.Message(), platform::Buttons::Ok, platform::Icon::Warning);
}

void RadioReadCorrections() {
  datafile::RangeCorrections corrections;
  // Two fields of one list, then one field in each of three others, so the message has to name
  // both cases.
  corrections.Note(datafile::kCorrectedContacts, "Call_Type");
  corrections.Note(datafile::kCorrectedContacts, "Ring");
  corrections.Note(datafile::kCorrectedDmrIds, "Code");
  corrections.Note(datafile::kCorrectedPromptTones, "Time");
  corrections.Note(datafile::kCorrectedAutoRepOffsets, "AutoRepFreqs");
  platform::MsgBox(corrections.Message(model::LangText(98961)));
}

TEST(MendedMessages, ShowWholeInEveryLanguage) {
  testsupport::ScopedProgramFolders folders;
  QTemporaryDir dir;
  platform::MessageBoxNotifier boxes;
  platform::ScopedNotifier scoped(&boxes);
  const struct {
    const char* name;
    std::function<void()> show;
  } messages[] = {
      {"import-notes", [&] { ImportRunWithNotes(dir.path()); }},
      {"text-loss", &TextLoss},
      {"radio-read-corrections", &RadioReadCorrections},
  };
  // Indexed by the language number, which starts at 1 for English; entry 0 is a filler.
  static const char* const kLanguages[] = {"", "english", "simplified", "traditional"};
  testsupport::ForEachLanguage([&](int16_t language) {
    for (const auto& m : messages) {
      bool shown = false;
      testsupport::AnswerNextModal([&](QWidget* box) {
        shown = true;
        // Lets pending layout and paint events run, so that the box is measured and pictured at
        // its final size.
        QApplication::processEvents();
        EXPECT_EQ(testsupport::ClippedTexts(box), QStringList()) << m.name;
        testsupport::SaveScreenshot(
            box, QStringLiteral("message-%1-%2").arg(m.name, kLanguages[language]));
        // Closing the box lets the call to show() below return.
        EXPECT_TRUE(testsupport::ClickButton(box, QStringLiteral("OK"))) << m.name;
      });
      m.show();
      EXPECT_TRUE(shown) << m.name;
    }
  });
}

}  // namespace

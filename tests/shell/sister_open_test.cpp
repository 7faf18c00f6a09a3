// Sister-model files through the program's two ways of opening a file: the
// quiet reopening of the last file at start-up and File/Open.
#include <memory>

#include "shell/file_commands.h"
#include "shell_fixture.h"
#include "support/sister_payload_builder.h"

namespace {

using shelltest::ShellTest;

class SisterOpenShellTest : public ShellTest {
 protected:
  // A Corvel file (or a Pallax one) whose channel 1 is named `name`.
  QString SisterFile(const QString& file, bool corvel, const char* name) {
    auto corvelImage = std::unique_ptr<sistermodels::CorvelImage>(new sistermodels::CorvelImage());
    auto pallaxImage = std::unique_ptr<sistermodels::PallaxImage>(new sistermodels::PallaxImage());
    auto fill = [&](auto& im, const char* word) {
      testsupport::SetSisterText(im.Header.Model, 8, word);
      testsupport::SetSisterText(im.Header.Version, 4, "V102");
      im.CH[0].Valid = 1;
      im.CH[0].RX_Fre = 438.5;
      testsupport::SetSisterText(im.CH[0].Name, 16, name);
    };
    QByteArray bytes;
    if (corvel) {
      fill(*corvelImage, "Corvel");
      bytes = datafile::RdtContainer::Frame("V1255",
                                            testsupport::BuildCorvelPayload(*corvelImage, 1255));
    } else {
      fill(*pallaxImage, "Pallax");
      bytes = datafile::RdtContainer::Frame("V1238",
                                            testsupport::BuildPallaxPayload(*pallaxImage, 1238));
    }
    const QString path = UserPath(file);
    EXPECT_TRUE(WriteFile(path, bytes));
    return path;
  }
};

TEST_F(SisterOpenShellTest, TheLastFileOfASisterModelIsImportedAgainAtStartUp) {
  const QString last = SisterFile(QStringLiteral("corvel.rdt"), true, "From Corvel");
  SetMySetupValue(QStringLiteral("LastFile"), last);
  shell::Startup().ShowMainWindow = [] {};
  shell::Main({QStringLiteral("en_US"), QStringList{}});

  // The quiet reopen still says that the sister file was loaded.
  EXPECT_EQ(notifier_.Texts(), QStringList{QStringLiteral("Load File OK")});
  EXPECT_EQ(ChannelName(1), QStringLiteral("From Corvel"));
  EXPECT_EQ(model::DataState().CurFileName, last);
  EXPECT_FALSE(model::DataState().IsUnsavedData);
  EXPECT_FALSE(datafile::IsDataChanged());
}

TEST_F(SisterOpenShellTest, FileOpenImportsASisterFileAndSaysSoOnce) {
  const QString path = SisterFile(QStringLiteral("pallax.rdt"), false, "From Pallax");
  chooser_.QueueAnswers({path});
  shell::OpenCommand();
  EXPECT_EQ(notifier_.Texts(), QStringList{QStringLiteral("Load File OK")});
  EXPECT_EQ(ChannelName(1), QStringLiteral("From Pallax"));
  EXPECT_EQ(model::DataState().CurFileName, path);
  EXPECT_EQ(MySetupValue(QStringLiteral("LastFile")), path);
}

}  // namespace

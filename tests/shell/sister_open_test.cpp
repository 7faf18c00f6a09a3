// Sister-model files through the program's two ways of opening a file: the
// quiet reopening of the last file at start-up and File/Open.
#include <QFileInfo>
#include <memory>
#include <optional>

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

  // The quiet reopen still says that the sister file was loaded; the data
  // take a name of their own.
  EXPECT_EQ(notifier_.Texts(), QStringList{QStringLiteral("Load File OK")});
  EXPECT_EQ(ChannelName(1), QStringLiteral("From Corvel"));
  EXPECT_EQ(model::DataState().CurFileName, UserPath(QStringLiteral("corvel_VendraE.rdt")));
  EXPECT_TRUE(model::DataState().IsUnsavedData);
  EXPECT_FALSE(datafile::IsDataChanged());
}

TEST_F(SisterOpenShellTest, FileOpenImportsASisterFileAndSaysSoOnce) {
  const QString path = SisterFile(QStringLiteral("pallax.rdt"), false, "From Pallax");
  chooser_.QueueAnswers({path});
  shell::OpenCommand();
  EXPECT_EQ(notifier_.Texts(), QStringList{QStringLiteral("Load File OK")});
  EXPECT_EQ(ChannelName(1), QStringLiteral("From Pallax"));
  EXPECT_EQ(model::DataState().CurFileName, UserPath(QStringLiteral("pallax_VendraE.rdt")));
  EXPECT_EQ(MySetupValue(QStringLiteral("LastFile")), path);
}

// Save after the import asks for a name, offering one beside the source, and
// never writes this program's format over the sister model's file. Until
// the data are saved under that name the caption names no file: neither the
// source nor the name offered, which does not exist.
TEST_F(SisterOpenShellTest, SaveAfterAnImportAsksForANameAndLeavesTheSourceAlone) {
  const QString path = SisterFile(QStringLiteral("corvel.rdt"), true, "From Corvel");
  const QByteArray source = ReadFile(path);
  const QString offered = UserPath(QStringLiteral("corvel_VendraE.rdt"));
  // The caption without a file, with the band the open left.
  const auto caption = [] {
    return QStringLiteral("VendraE[VendraE:") + model::Globals().BandText + u']';
  };
  chooser_.QueueAnswers({path, std::nullopt, UserPath(QStringLiteral("missing.rdt")), offered});
  shell::OpenCommand();
  ASSERT_EQ(ChannelName(1), QStringLiteral("From Corvel"));
  EXPECT_EQ(shell::Caption(), caption());

  // Cancelled: nothing written, and still no file named.
  EXPECT_FALSE(shell::SaveCommand());
  ASSERT_EQ(chooser_.Requests().size(), 2u);
  EXPECT_EQ(chooser_.Requests()[1].kind, platform::ScriptedFileChooser::Kind::Save);
  EXPECT_EQ(chooser_.Requests()[1].request.fileName, offered);
  EXPECT_FALSE(QFileInfo::exists(offered));
  EXPECT_EQ(datafile::DataFileCaption(), caption());

  // A file that does not open leaves the data as they were, unnamed.
  shell::OpenCommand();
  EXPECT_EQ(ChannelName(1), QStringLiteral("From Corvel"));
  EXPECT_EQ(model::DataState().CurFileName, offered);
  EXPECT_EQ(datafile::DataFileCaption(), caption());

  // The name offered: the data go there, the source stays as it was.
  notifier_.Clear();
  EXPECT_TRUE(shell::SaveCommand());
  EXPECT_EQ(notifier_.Texts(), QStringList{QStringLiteral("Save File OK")});
  EXPECT_EQ(ReadFile(path), source);
  EXPECT_TRUE(ReadFile(offered).startsWith("V1243"));
  EXPECT_EQ(model::DataState().CurFileName, offered);
  EXPECT_FALSE(model::DataState().IsUnsavedData);
  EXPECT_EQ(shell::Caption(), caption() + QStringLiteral("[File:") + offered + u']');
}

}  // namespace

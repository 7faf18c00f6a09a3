/*
 * Tests where a program's files live and how a user's copy comes into being. The folders are
 * static state shared by the whole process, so each test saves them, points them elsewhere and
 * puts them back at its end. UserFile is then checked through its effects on disk.
 */
#include "platform/program_paths.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

TEST(ProgramPaths, UserFilesAreSeededFromTheShippedCopyOnce) {
  QTemporaryDir shipped, user;
  const QString oldProgram = platform::ProgramPaths::ProgramFolder();
  const QString oldUser = platform::ProgramPaths::UserFolder();
  platform::ProgramPaths::SetProgramFolder(shipped.path());
  // This subfolder does not exist yet; UserFile has to create it.
  platform::ProgramPaths::SetUserFolder(user.filePath(QStringLiteral("VendraE")));
  {
    // The inner scope closes the file, so its bytes are on disk before UserFile copies it.
    QFile f(shipped.filePath(QStringLiteral("Default.ini")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("shipped");
  }
  const QString path = platform::ProgramPaths::UserFile(QStringLiteral("Default.ini"));
  EXPECT_EQ(path, user.filePath(QStringLiteral("VendraE/Default.ini")));
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::ReadWrite));
  EXPECT_EQ(f.readAll(), QByteArray("shipped"));
  // Emptying the file also moves the position back to its start, so mine becomes the whole
  // content.
  f.resize(0);
  f.write("mine");
  f.close();
  // An existing user file is never replaced by the shipped one.
  platform::ProgramPaths::UserFile(QStringLiteral("Default.ini"));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), QByteArray("mine"));
  // A file with no shipped copy is only a path, in a folder that exists.
  const QString log = platform::ProgramPaths::UserFile(QStringLiteral("Log_Str.txt"));
  EXPECT_FALSE(QFile::exists(log));
  EXPECT_TRUE(QDir(user.filePath(QStringLiteral("VendraE"))).exists());
  platform::ProgramPaths::SetProgramFolder(oldProgram);
  platform::ProgramPaths::SetUserFolder(oldUser);
}

TEST(ProgramPaths, EachProgramHasItsOwnUserFolder) {
  const QString old = platform::ProgramPaths::UserFolder();
  const QString oldProgram = platform::ProgramPaths::ProgramFolder();
  // Init changes the user folder according to the name it is given, so each result is read before
  // the next call.
  platform::ProgramPaths::Init(QStringLiteral("VendraE"));
  const QString a = platform::ProgramPaths::UserFolder();
  platform::ProgramPaths::Init(QStringLiteral("Brenlow"));
  const QString b = platform::ProgramPaths::UserFolder();
  EXPECT_NE(a, b);
  EXPECT_TRUE(a.endsWith(QStringLiteral("/VendraE")));
  EXPECT_TRUE(b.endsWith(QStringLiteral("/Brenlow")));
  platform::ProgramPaths::SetUserFolder(old);
  platform::ProgramPaths::SetProgramFolder(oldProgram);
}

}  // namespace

// The texts Brenlow's readers of its list files match by wording: in every
// language, with the overlay's texts over the base files', each is non-empty
// and differs from every other of its kind.
#include <gtest/gtest.h>

#include <QSet>
#include <functional>
#include <map>

#include "model/tone_standards.h"
#include "platform/ini_file.h"
#include "platform/numbers.h"
#include "support/test_env.h"

namespace {

const char* const kLanguageFiles[] = {"english.ini", "chinese.ini", "Tchinese.ini"};

// The texts of one language as edition B reads them: the overlay first.
class LayeredTexts {
 public:
  explicit LayeredTexts(const char* name) {
    const QString folder = testsupport::SourceResourcesFolder() + QStringLiteral("/language/");
    base_.Load(folder + QLatin1String(name));
    overlay_.Load(folder + QStringLiteral("brenlow/") + QLatin1String(name));
  }
  QString operator()(int id, const char* section = "OTHER") const {
    const QString key = QString::number(id);
    const QString text = overlay_.Value(QLatin1String(section), key);
    return text.isEmpty() ? base_.Value(QLatin1String(section), key) : text;
  }

 private:
  platform::IniFile base_;
  platform::IniFile overlay_;
};

using KindTexts = std::function<QStringList(const LayeredTexts&)>;

// Contacts and the DMR ID list: the headers of ids 0 to 9, the call types and
// the rings.
QStringList ContactTexts(const LayeredTexts& t) {
  QStringList texts;
  for (int id = 10500; id <= 10509; ++id) texts << t(id);
  for (const int id : {20550, 20551, 20552, 20553, 20554, 20557, 20558}) texts << t(id);
  return texts;
}

// The texts each kind's reader compares cells with: single texts by id, then
// the headers and enumeration texts joined from several.
const std::map<int, KindTexts>& MatchedTexts() {
  static const std::map<int, KindTexts> kinds = {
      {0,
       [](const LayeredTexts& t) {
         QStringList texts;
         for (const int id :
              {10000, 20001, 20010, 10002, 20020, 20021, 20022, 20023, 20024, 20025, 20521, 20510,
               20026, 20027, 20081, 20028, 20029, 20030, 20031, 20032, 20033, 20034, 20035, 20037,
               20040, 20041, 20042, 20043, 20039, 20045, 20046, 20047, 20048, 20002, 20120, 20121,
               20122, 20123, 20124, 20125, 20126, 20127, 20128, 20129, 20130, 20049, 19900, 20133,
               20134, 20053, 20054, 20055, 20056, 20057, 20058, 20059, 20060, 20061, 20062, 20050,
               20066, 20067, 20082, 20083, 20084, 20088, 20068, 20069, 20070, 20071, 20072, 20063,
               20064, 20065, 20073, 20074, 20075, 20085, 20086, 20087, 20550, 20551, 20552})
           texts << t(id);
         const QString lock = t(20027) + u'/' + t(20081);
         texts << t(20025) + u' ' + t(20521) << t(20025) + u' ' + t(20510) << lock;
         // The English words name the same column; in English they are its text.
         const QString words = QStringLiteral("Busy Lock/") + t(20081);
         if (words != lock) texts << words;
         return texts;
       }},
      {2,
       [](const LayeredTexts& t) {
         QStringList texts;
         for (const int id : {10200, 20211, 20202, 20221, 20222}) texts << t(id);
         for (const int id : {20202, 20221, 20222})
           texts << t(id) + u' ' + t(99014) << t(id) + u' ' + t(99015);
         return texts;
       }},
      {3,
       [](const LayeredTexts& t) {
         QStringList texts;
         for (const int id : {10300, 20301, 20303, 2402, 2403, 2404, 2405, 2406, 2407, 2408, 2409,
                              2410, 2430, 2431, 2432, 2434, 2435, 10320})
           texts << t(id);
         for (const int id : {20303, 2404, 2405})
           texts << t(id) + u' ' + t(99014) << t(id) + u' ' + t(99015);
         const QString p1 = t(2403) + u'1', p2 = t(2403) + u'2', plus = QStringLiteral(" + ");
         texts << p1 << p2 << p1 + plus + p2 << t(2432) + plus + t(2433) << p1 + plus + t(2433)
               << p2 + plus + t(2433);
         return texts;
       }},
      {8,
       [](const LayeredTexts& t) {
         return QStringList{t(11500), t(11501), t(11503), t(11503) + u' ' + t(20510), t(11515)};
       }},
      {5, &ContactTexts},
      {15, &ContactTexts},
      {16,
       [](const LayeredTexts& t) {
         QStringList texts;
         for (const int id : {30820, 30821, 30822, 30823, 30824, 30825}) texts << t(id);
         for (const int id : {60057, 60058, 60059}) texts << t(id, "OPTION");
         for (const std::string_view name : model::kFiveToneStandardNames)
           texts << QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
         return texts;
       }},
      {17,
       [](const LayeredTexts& t) {
         QStringList texts;
         for (const int id : {60053, 60054, 60055, 60050, 60304, 60057, 60058, 60059})
           texts << t(id, "OPTION");
         return texts;
       }},
      {18,
       [](const LayeredTexts& t) {
         QStringList texts;
         for (const int id : {30710, 30711, 30712, 30713, 1650, 1651, 1653}) texts << t(id);
         return texts;
       }},
  };
  return kinds;
}

TEST(CsvTextsB, MatchedTextsAreDistinctWithinTheirKind) {
  for (const char* name : kLanguageFiles) {
    const LayeredTexts texts(name);
    for (const auto& [kind, of] : MatchedTexts()) {
      QSet<QString> seen;
      for (const QString& text : of(texts)) {
        EXPECT_FALSE(text.trimmed().isEmpty()) << name << " kind " << kind;
        EXPECT_FALSE(seen.contains(text)) << name << " kind " << kind << ": " << text.toStdString();
        seen.insert(text);
      }
    }
  }
}

TEST(CsvTextsB, EnglishContactWordsNameOnlyTheirOwnColumn) {
  // The fixed English headers of ids 1 to 7 and the online alert's word are
  // read in every language: no other column's text may equal them.
  const char* const english[] = {"Radio ID", "Callsign", "Name",   "City",
                                 "State",    "Country",  "Remarks"};
  for (const char* name : kLanguageFiles) {
    const LayeredTexts texts(name);
    const QStringList all = ContactTexts(texts);
    for (int id = 1; id <= 7; ++id)
      for (qsizetype i = 0; i < all.size(); ++i)
        if (i != id) {
          EXPECT_NE(all[i], QLatin1String(english[id - 1])) << name << " " << i;
        }
    for (const int id : {20553, 20554, 10509}) EXPECT_NE(texts(id), u"Online Tips") << name;
  }
}

TEST(CsvTextsB, TheNoToneTextReadsAsNoTone) {
  // A tone cell that is a number is a CTCSS tone, one that begins with "D" a DCS code.
  for (const char* name : kLanguageFiles) {
    const QString off = LayeredTexts(name)(10050);
    EXPECT_FALSE(off.isEmpty()) << name;
    EXPECT_FALSE(platform::IsNumeric(off)) << name;
    EXPECT_FALSE(off.startsWith(u'D')) << name;
  }
}

}  // namespace

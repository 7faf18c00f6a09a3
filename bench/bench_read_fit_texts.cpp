// What mends data on its way in and out: the fitting of a full data set read
// from the radio (target: under 30 ms), the save's scan for texts the packed
// contact form cannot hold over 160000 DMR IDs (under 20 ms), and the test
// and conversion of a 12 MB UTF-8 list file (under 100 ms).
#include <benchmark/benchmark.h>

#include <QByteArray>

#include "datafile/radio_read_fit.h"
#include "datafile/text_loss.h"
#include "full_data_set.h"
#include "lists/csv/csv_cells.h"
#include "model/data_set.h"
#include "qt_core_main.h"

namespace {

void BM_FitFullSetReadFromTheRadio(benchmark::State& state) {
  benchdata::FillFullDataSet();
  // The set's rings beyond 3 are fitted once; a read then passes the fitting
  // with every value in range, which is what each iteration measures.
  datafile::FitRadioReadData(model::Working());
  for (auto _ : state) benchmark::DoNotOptimize(datafile::FitRadioReadData(model::Working()));
}
BENCHMARK(BM_FitFullSetReadFromTheRadio)->Unit(benchmark::kMillisecond);

void BM_ScanDmrIdTextsForWideCharacters(benchmark::State& state) {
  benchdata::FillFullDataSet();
  // One entry in a hundred holds a Chinese name.
  auto& ids = model::Working().RX_Contacts;
  for (size_t i = 0; i < ids.size(); i += 100) platform::SetFixedText(ids[i].Name, u"张三");
  for (auto _ : state)
    benchmark::DoNotOptimize(datafile::CountContactsWithWideTexts(model::Working().RX_Contacts));
}
BENCHMARK(BM_ScanDmrIdTextsForWideCharacters)->Unit(benchmark::kMillisecond);

// A DMR ID list of about 12 MB in UTF-8; `chineseEvery` rows out of that many
// carry Chinese texts (1: every row).
QByteArray Utf8DmrIdFile(int chineseEvery) {
  QByteArray file =
      "\"Radio ID\",\"Callsign\",\"Name\",\"City\",\"State\",\"Country\",\"Remarks\"\r\n";
  for (int i = 0; file.size() < 12 * 1024 * 1024; ++i) {
    const bool chinese = i % chineseEvery == 0;
    file += "\"" + QByteArray::number(1000000 + i) + "\",\"BG" + QByteArray::number(i % 10000) +
            "\",\"" + (chinese ? QByteArray("张伟明") : QByteArray("John Smith")) + "\",\"" +
            (chinese ? QByteArray("北京市") : QByteArray("Springfield")) +
            "\",\"Province\",\"Country\",\"Remarks about the radio\"\r\n";
  }
  return file;
}

void BM_Utf8ListFileToAnsi(benchmark::State& state) {
  const QByteArray file = Utf8DmrIdFile(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    state.PauseTiming();
    QByteArray bytes = file;
    bytes.detach();
    state.ResumeTiming();
    benchmark::DoNotOptimize(lists::ListFileAsAnsi(bytes));
  }
  state.SetBytesProcessed(state.iterations() * file.size());
}
BENCHMARK(BM_Utf8ListFileToAnsi)->Arg(10)->Arg(1)->Unit(benchmark::kMillisecond);

// A file of the program's own code page: the test alone.
void BM_AnsiListFileTest(benchmark::State& state) {
  const QByteArray file = Utf8DmrIdFile(1000000000);
  for (auto _ : state) {
    QByteArray bytes = file;
    benchmark::DoNotOptimize(lists::ListFileAsAnsi(bytes));
  }
}
BENCHMARK(BM_AnsiListFileTest)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return benchdata::RunQtCoreBenchmarks(argc, argv, false); }

// Document transfer cost: every order opened, saved or snapshotted passes through the stream.
// One document: 1000 records of 5 texts, 10 integers, 10 reals, 2 booleans and 1 currency.
#include <benchmark/benchmark.h>

#include <string>

#include "foundation/cp1251.h"
#include "foundation/recording_ui.h"
#include "foundation/spec_stream.h"

namespace {

using rxf::operator""_w;

constexpr int kRecords = 1000;

// Each record holds 28 fields: five strings, ten integers, ten reals, two booleans and one
// currency. ReadDocument must read them back in exactly this order and count, or every later read
// is misaligned.
void WriteDocument(rxf::TSpecStream& stream) {
  const std::string texts[] = {std::string("ЗАП-1234"_w),
                               std::string("Ножницы поворотные 1200 мм"_w), std::string("шт"_w),
                               std::string("белый"_w), ""};
  for (int record = 0; record < kRecords; ++record) {
    for (const auto& text : texts)
      stream.WriteString(text);
    for (int i = 0; i < 10; ++i)
      stream.WriteInteger(record * 10 + i);
    // Steps of 0.125 are exact binary fractions; for example, record 3 and i = 2 give 3.25.
    for (int i = 0; i < 10; ++i)
      stream.WriteReal(record + i * 0.125);
    stream.WriteBoolean(record % 2 == 0);
    stream.WriteBoolean(false);
    // The largest value, 999 × 12345 = 12,332,655 ticks, fits easily in an int.
    stream.WriteCurrency(rxf::Money::FromTicks(record * 12345));
  }
}

// Five ReadString calls match the five texts written, the last of which is empty.
void ReadDocument(rxf::TSpecStream& stream) {
  for (int record = 0; record < kRecords; ++record) {
    for (int i = 0; i < 5; ++i)
      benchmark::DoNotOptimize(stream.ReadString());
    for (int i = 0; i < 10; ++i)
      benchmark::DoNotOptimize(stream.ReadInteger());
    for (int i = 0; i < 10; ++i)
      benchmark::DoNotOptimize(stream.ReadReal());
    benchmark::DoNotOptimize(stream.ReadBoolean());
    benchmark::DoNotOptimize(stream.ReadBoolean());
    benchmark::DoNotOptimize(stream.ReadCurrency());
  }
}

void BM_WriteDocument(benchmark::State& state) {
  rxf::RecordingUi ui;
  std::size_t size = 0;
  for (auto _ : state) {
    // A new stream on each iteration makes every write start from empty, so Size measures one
    // document.
    rxf::TSpecStream stream;
    WriteDocument(stream);
    // Every iteration writes the same document, so the size from the last iteration serves for all
    // of them.
    size = stream.Size();
    benchmark::DoNotOptimize(stream.Content().data());
  }
  // Iterations times the size of one document give the total bytes, so the report shows write
  // throughput.
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * size));
}
BENCHMARK(BM_WriteDocument);

void BM_ReadDocument(benchmark::State& state) {
  rxf::RecordingUi ui;
  // The document is written once, outside the timed loop, so only reading is measured.
  rxf::TSpecStream stream;
  WriteDocument(stream);
  for (auto _ : state) {
    // Without the rewind, the second pass would start reading at the end of the first.
    stream.Rewind();
    ReadDocument(stream);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * stream.Size()));
}
BENCHMARK(BM_ReadDocument);

}  // namespace

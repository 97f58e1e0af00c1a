/*
 * Times writing and reading a synthetic player profile as JSON, and increments on the hash table
 * type its records use. The profile, and for the reading cases its text, is made before the loop
 * starts, so building it is not measured. Both reading cases parse equally built text, so the
 * difference in their byte rates shows the cost of composing settings, collecting warnings and
 * keeping content.
 */
#include <benchmark/benchmark.h>

#include "src/framework/documents/json_utils.h"
#include "src/framework/documents/profile_data.h"
#include "src/framework/documents/json_serializer.h"

namespace drumfield {
namespace {

struct BenchLedgerData : ModuleData {
  HashTable<std::string, double> balances;
  std::vector<engine::Int2> cells;
  DRUMFIELD_RECORD(BenchLedgerData, ModuleData, balances, cells)
};
DRUMFIELD_RECORD_DEFINE(BenchLedgerData)

// A profile about the size of a long-played one: a few thousand entries.
ProfileData LargeProfile() {
  ProfileData profile;
  // Twenty records of 100 balances and 100 cells make 4000 entries. The balances alternate between
  // whole and fractional numbers: 0, 1.5, 3, 4.5.
  for (int module = 0; module < 20; ++module) {
    auto record = std::make_shared<BenchLedgerData>();
    for (int i = 0; i < 100; ++i) record->balances["item" + std::to_string(i)] = i * 1.5;
    for (int i = 0; i < 100; ++i) record->cells.push_back({i, -i});
    profile.modules.Set("Ledger" + std::to_string(module), record);
  }
  return profile;
}

void BM_WriteProfile(benchmark::State& state) {
  ProfileData profile = LargeProfile();
  size_t bytes = 0;
  for (auto _ : state) {
    std::string text = ToJsonText(profile);
    bytes = text.size();
    benchmark::DoNotOptimize(text);
  }
  state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_WriteProfile);

void BM_ReadProfile(benchmark::State& state) {
  const std::string text = ToJsonText(LargeProfile());
  for (auto _ : state) benchmark::DoNotOptimize(FromJsonText<ProfileData>(text));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ReadProfile);

// As the game loads profile.json: warnings collected and whatever this build
// does not understand kept for the next save.
void BM_ReadProfileAsLoaded(benchmark::State& state) {
  const std::string text = ToJsonText(LargeProfile());
  for (auto _ : state) {
    std::vector<std::string> warnings;
    JsonKeptContent kept;
    benchmark::DoNotOptimize(FromJsonText<ProfileData>(text, ComposeSerializerSettings(), &warnings, &kept));
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ReadProfileAsLoaded);

void BM_HashTableReadWithInsert(benchmark::State& state) {
  HashTable<int, double> table;
  int key = 0;
  for (auto _ : state) {
    // Indexing adds a missing key, so the first 4096 passes grow the table and later ones update
    // existing entries: pass 4096, counted from 0, returns to key 0.
    table[key % 4096] += 1;
    ++key;
  }
}
BENCHMARK(BM_HashTableReadWithInsert);

}  // namespace
}  // namespace drumfield

// The text routines against boost's ireplace_all and against the literal
// rebuild-at-every-step forms, on 1 Mi characters of text.
#include <benchmark/benchmark.h>

#include <boost/algorithm/string/replace.hpp>
#include <cstdint>
#include <random>
#include <string>

#include "tests/text/transcribed.h"
#include "text/lines.h"

namespace {

// Counted in characters, not bytes: 1,048,576 wchar_t.
constexpr std::int64_t kMiB = 1 << 20;
constexpr std::int64_t kOccurrencesPerMiB = 100000;

const std::wstring kFind = L"find";
const std::wstring kReplacement = L"REPLACED!";  // longer than kFind: the text grows

// Filler free of the letters of kFind and of the swapped characters, with
// occurrences spread evenly and written in mixed case.
std::wstring MakeText(std::int64_t length, std::int64_t occurrences, bool brackets) {
  // The fixed seed makes the filler and the letter cases the same in each run, so timings of
  // different runs concern the same text.
  std::mt19937 rng(1);
  const std::wstring filler = L"abceghjklmopqrstuvwxyz ABCEGHJ.,\r\n";
  std::uniform_int_distribution<std::size_t> pick(0, filler.size() - 1);
  std::wstring text(static_cast<std::size_t>(length), L' ');
  for (wchar_t& c : text) c = filler[pick(rng)];
  for (std::int64_t i = 0; i < occurrences; ++i) {
    // Multiplying before dividing keeps the spacing even, and needs 64 bits at full size. With
    // 100000 occurrences in 1,048,576 characters the positions are 0, 10, 20, 31 and so on.
    // Neighbours stay at least 10 apart, so the four-letter words never overlap, and the last
    // starts at 1,048,565, inside the text.
    const std::size_t at = static_cast<std::size_t>(i * length / occurrences);
    if (brackets) {
      text[at] = i % 2 == 0 ? L'(' : L')';
    } else {
      for (std::size_t k = 0; k < kFind.size(); ++k) {
        // Subtracting 32 turns a lowercase ASCII letter into its capital, 'f' (102) into 'F' (70),
        // so kFind must stay lowercase ASCII. Each letter draws its own random bit.
        text[at + k] = static_cast<wchar_t>((rng() & 1) ? kFind[k] - 32 : kFind[k]);
      }
    }
  }
  return text;
}

// Keeps the density equal at every size: an eighth of kMiB, 131072 characters, gets 12500
// occurrences.
std::int64_t OccurrencesFor(std::int64_t length) { return length * kOccurrencesPerMiB / kMiB; }

template <typename Replace>
void RunReplace(benchmark::State& state, Replace replace) {
  const std::wstring original = MakeText(state.range(0), OccurrencesFor(state.range(0)), false);
  std::wstring expected = original;
  // ReplaceText sets the reference, so the boost and transcribed forms are held to its result.
  text::ReplaceText(expected, kFind, kReplacement);
  for (auto _ : state) {
    state.PauseTiming();
    // The routine edits its argument in place, so each iteration needs a new copy; copying and
    // comparing are both kept off the clock.
    std::wstring text = original;
    state.ResumeTiming();
    replace(text);
    benchmark::DoNotOptimize(text.data());
    state.PauseTiming();
    if (text != expected) state.SkipWithError("result differs from ReplaceText");
    state.ResumeTiming();
  }
  // Reported as characters per second, so sizes can be compared: a linear routine keeps its rate,
  // a quadratic one drops to about an eighth at eight times the length.
  state.SetItemsProcessed(state.iterations() * state.range(0));  // characters
}

void BM_ReplaceText(benchmark::State& state) {
  RunReplace(state, [](std::wstring& text) { text::ReplaceText(text, kFind, kReplacement); });
}

void BM_BoostIReplaceAll(benchmark::State& state) {
  RunReplace(state,
             [](std::wstring& text) { boost::algorithm::ireplace_all(text, kFind, kReplacement); });
}

void BM_ReplaceTextTranscribed(benchmark::State& state) {
  RunReplace(state,
             [](std::wstring& text) { transcribed::ReplaceText(text, kFind, kReplacement); });
}

template <typename Swap>
void RunSwap(benchmark::State& state, Swap swap) {
  // Brackets alternate, so the full size holds 50000 of each kind.
  const std::wstring original = MakeText(state.range(0), OccurrencesFor(state.range(0)), true);
  for (auto _ : state) {
    state.PauseTiming();
    std::wstring text = original;
    state.ResumeTiming();
    swap(text);
    benchmark::DoNotOptimize(text.data());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));  // characters
}

void BM_SwapText(benchmark::State& state) {
  RunSwap(state, [](std::wstring& text) { text::SwapText(text, L"(", L")"); });
}

void BM_SwapTextTranscribed(benchmark::State& state) {
  RunSwap(state, [](std::wstring& text) { transcribed::SwapText(text, L'(', L')'); });
}

template <typename Reverse>
void RunReverse(benchmark::State& state, Reverse reverse) {
  // Zero occurrences leave plain filler; the placing loop in MakeText never runs, so its division
  // by the count isn't reached.
  const std::wstring original = MakeText(state.range(0), 0, false);
  // The source is const and the result a new value, so no copy or timer pause is needed.
  for (auto _ : state) benchmark::DoNotOptimize(reverse(original));
  state.SetItemsProcessed(state.iterations() * state.range(0));  // characters
}

void BM_ReverseText(benchmark::State& state) { RunReverse(state, text::ReverseText); }
void BM_ReverseTextTranscribed(benchmark::State& state) {
  RunReverse(state, transcribed::ReverseText);
}

}  // namespace

// The rebuilding forms grow with the square of the size: one timed run each
// at full size, plus smaller sizes to show the curve.
BENCHMARK(BM_ReplaceText)->Arg(kMiB)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BoostIReplaceAll)->Arg(kMiB)->Unit(benchmark::kMillisecond);
// Eight times the length should take a quadratic form about 64 times as long.
BENCHMARK(BM_ReplaceTextTranscribed)->Arg(kMiB / 8)->Arg(kMiB)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SwapText)->Arg(kMiB)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SwapTextTranscribed)->Arg(kMiB / 8)->Arg(kMiB)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReverseText)->Arg(kMiB)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReverseTextTranscribed)->Arg(kMiB / 8)->Arg(kMiB)->Iterations(1)->Unit(benchmark::kMillisecond);

#include "calc/ComputeDistribution.h"

#include <array>
#include <cstddef>

// The order of operations, which every platform must keep to give the same bits:
//   - each subset's product is its odds ratios multiplied left to right, in match order;
//   - sums[k] adds the products of the k-element subsets one after another, in
//     lexicographic order of the subsets, starting from 0.
// Which is the order in which a depth-first walk of the subsets, from the first match on,
// meets the subsets of each size. The walk below is that walk, written for speed:
//   - the sums are kept apart, one accumulator each, so that the processor works on all of
//     them at once; only the additions into one sum depend on each other, and their order
//     is the walk's;
//   - the last six matches' subsets (the walk's leaves, most of it) are one straight block
//     of multiplications and additions, unrolled at compile time, under each subset of the
//     matches before them; the walk over those few is a loop with a small stack, or, in
//     WebAssembly and with AVX-512, loops nested at compile time (below, why).
// Extending a subset's product by one ratio is a single multiplication with the same bits
// as multiplying the whole subset afresh; and 1.0 times a ratio is that ratio, so the empty
// subset's product may stand at the start of every chain.

// GCC's build for x86-64 carries a second copy of the calculation, for processors with
// AVX-512 (below); clang's gained little from one.
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__)
#define KVINTRA_AVX512_WALK 1
#else
#define KVINTRA_AVX512_WALK 0
#endif

namespace kvintra {
namespace {

constexpr std::size_t kBlockMatches = 6;  // the last matches, whose subsets are one block
constexpr std::size_t kBlockSubsets = (std::size_t{1} << kBlockMatches) - 1;

// The non-empty subsets of a block of `B` matches in the walk's order: each entry's parent
// (0 for the block's head, entry e for e + 1), its last match and its size.
template <std::size_t B>
struct BlockWalk {
    std::array<std::size_t, kBlockSubsets> parent{};
    std::array<std::size_t, kBlockSubsets> match{};
    std::array<std::size_t, kBlockSubsets> size{};
    std::size_t count = 0;

    constexpr BlockWalk() { Visit(0, 0, 0); }

    constexpr void Visit(std::size_t node, std::size_t first, std::size_t depth) {
        for (std::size_t m = first; m < B; ++m) {
            parent[count] = node;
            match[count] = m;
            size[count] = depth + 1;
            ++count;
            Visit(count, m + 1, depth + 1);
        }
    }
};

using Sums = std::array<double, kMatchCount + 2>;

// Under a subset of the matches before the block with product `head`: every subset of the
// block's ratios, its product added to sum[base + its size].
template <std::size_t B, std::size_t W>
[[gnu::always_inline]] inline void AddBlock(std::array<double, W>& sum, std::size_t base,
                                            double head, const double* ratios) {
    static constexpr BlockWalk<B> kWalk;
#if defined(__wasm__)
    // Each ratio read where it is multiplied: the browsers' engines then multiply straight
    // from memory, and leave their sixteen registers to the sums and products. Read plainly,
    // the ratios are read once and held in registers, and Chromium and WebKit ran the walk
    // slower; Firefox ran it as fast either way.
    const volatile double* const factor = ratios;
#else
    const double* const factor = ratios;
#endif
    std::array<double, (std::size_t{1} << B)> product;
    product[0] = head;
#pragma GCC unroll 64
    for (std::size_t e = 0; e < kWalk.count; ++e) {
        product[e + 1] = product[kWalk.parent[e]] * factor[kWalk.match[e]];
        sum[base + kWalk.size[e]] += product[e + 1];
    }
}

// The walk over the subsets of the matches before the block as a loop with a stack: one
// copy of the block, placed at run time, serves every head. A copy for each head's size
// made GCC's program larger and slower, with the same additions in the same order.
template <std::size_t B>
Sums WalkWithStack(const std::array<double, kMatchCount>& ratios, std::size_t before) {
    Sums sums{};
    const double* block = ratios.data() + before;
    // At depth h, the subset's product and the next match that may extend it.
    std::array<double, kMatchCount + 1> product{};
    std::array<std::size_t, kMatchCount + 1> next{};
    product[0] = 1.0;
    std::size_t depth = 0;
    for (;;) {
        if (next[depth] < before) {
            const std::size_t m = next[depth]++;
            product[depth + 1] = product[depth] * ratios[m];
            next[depth + 1] = m + 1;
            ++depth;
            // The subset itself, where the walk meets it; then, below, its extensions.
            sums[depth] += product[depth];
            continue;
        }
        // Every extension by a match before the block is done: the block's come last. Its
        // sums are its own while it runs: the walk's live in memory, and an addition into
        // one of them would wait on the last one's store and reload.
        // (Read and written through a pointer to the head's own sum: as sums[depth + size],
        // GCC made the walk slower.)
        double* const headSums = sums.data() + depth;
        std::array<double, B + 1> sum{};
        for (std::size_t size = 1; size <= B; ++size) sum[size] = headSums[size];
        AddBlock<B>(sum, 0, product[depth], block);
        for (std::size_t size = 1; size <= B; ++size) headSums[size] = sum[size];
        if (depth == 0) return sums;
        --depth;
    }
}

// The same walk as loops nested at compile time, one for each depth H, each with its own
// copy of the block: every sum's index is a constant. V8 keeps the sums in registers then,
// and runs this faster than the walk with a stack; GCC does not, and runs it slower.
template <std::size_t B, std::size_t H>
[[gnu::always_inline]] inline void WalkNested(Sums& sums, double head, std::size_t first,
                                              const std::array<double, kMatchCount>& ratios,
                                              std::size_t before) {
    // A block smaller than kBlockMatches is the whole coupon: no match comes before it.
    constexpr std::size_t kMostBefore = B < kBlockMatches ? 0 : kMatchCount - B;
    if constexpr (H < kMostBefore) {
        for (std::size_t m = first; m < before; ++m) {
            const double product = head * ratios[m];
            sums[H + 1] += product;
            WalkNested<B, H + 1>(sums, product, m + 1, ratios, before);
        }
    }
    AddBlock<B>(sums, H, head, ratios.data() + before);
}

// sums[k] for every k, over the first `n` ratios, by the walk for `I`.
template <Instructions I, std::size_t B>
[[gnu::always_inline]] inline Sums SumSubsetProducts(const std::array<double, kMatchCount>& ratios,
                                                     std::size_t n) {
    const std::size_t before = n - B;  // the matches before the block
#if defined(__wasm__)
    constexpr bool kNested = true;
#else
    // With AVX-512's thirty-two vector registers GCC keeps the nested walk's sums in
    // registers, as V8 does, and runs it faster than the walk with a stack.
    constexpr bool kNested = I == Instructions::kAvx512;
#endif
    if constexpr (kNested) {
        Sums sums{};
        WalkNested<B, 0>(sums, 1.0, 0, ratios, before);
        return sums;
    } else {
        return WalkWithStack<B>(ratios, before);
    }
}

// Six matches or more: each walk in a function of its own, whose sums and ratios are its
// own, so that nothing it stores can change a ratio. Inlined into the calculation, GCC
// allocated the walk's registers worse.
[[gnu::noinline]] Sums SumSubsetProductsOfSixOrMore(const std::array<double, kMatchCount> ratios,
                                                    std::size_t n) {
    return SumSubsetProducts<Instructions::kBaseline, kBlockMatches>(ratios, n);
}

#if KVINTRA_AVX512_WALK
// (The walk is called here directly: through SumSubsetProducts, GCC laid out its frame
// differently, and the walk ran slower.)
[[gnu::noinline, gnu::target("avx512f")]] Sums SumSubsetProductsOfSixOrMoreAvx512(
    const std::array<double, kMatchCount> ratios, std::size_t n) {
    Sums sums{};
    WalkNested<kBlockMatches, 0>(sums, 1.0, 0, ratios, n - kBlockMatches);
    return sums;
}
#endif

template <Instructions I>
[[gnu::always_inline]] inline Distribution Compute(const MatchPercentages& percentages) {
    Distribution d{};

    // The matches that can come in, in match order.
    double noneCorrect = 1.0;
    std::array<double, kMatchCount> hits{};
    std::size_t n = 0;
    for (const double v : percentages) {
        const double p = v / 100.0;
        noneCorrect = noneCorrect * (1.0 - p);
        if (p > 0.0) hits[n++] = p;
    }
    d[0] = noneCorrect;

    // d[n + 1 … 14] stay 0: too few matches can come in.
    double all = 1.0;
    for (std::size_t i = 0; i < n; ++i) all = all * hits[i];
    d[n] = all;

    if (n <= 1) return d;

    // A certain match's odds ratio is exactly 0: every product with it is 0, so a coupon
    // with m certain matches never scores fewer than m.
    std::array<double, kMatchCount> ratios{};
    for (std::size_t i = 0; i < n; ++i) ratios[i] = (1.0 - hits[i]) / hits[i];

    // sums[k] is the k-th elementary symmetric sum of the ratios, k = 2 … n - 1.
    const Sums sums = n == 2   ? SumSubsetProducts<I, 2>(ratios, n)
                      : n == 3 ? SumSubsetProducts<I, 3>(ratios, n)
                      : n == 4 ? SumSubsetProducts<I, 4>(ratios, n)
                      : n == 5 ? SumSubsetProducts<I, 5>(ratios, n)
#if KVINTRA_AVX512_WALK
                      : I == Instructions::kAvx512 ? SumSubsetProductsOfSixOrMoreAvx512(ratios, n)
#endif
                                                   : SumSubsetProductsOfSixOrMore(ratios, n);

    // Single misses are scaled one by one rather than summed first.
    double oneMiss = 0.0;
    for (std::size_t i = 0; i < n; ++i) oneMiss += ratios[i] * all;
    d[n - 1] = oneMiss;
    for (std::size_t k = 2; k < n; ++k) d[n - k] = sums[k] * all;
    return d;
}

Distribution ComputeBaseline(const MatchPercentages& percentages) {
    return Compute<Instructions::kBaseline>(percentages);
}

#if KVINTRA_AVX512_WALK
// The whole calculation for AVX-512, not its walk alone: called from the baseline's
// calculation, that walk made GCC's code for the baseline slower. Its multiplications,
// divisions and additions are the same IEEE operations, lane by lane, in any width of
// register.
[[gnu::target("avx512f")]] Distribution ComputeAvx512(const MatchPercentages& percentages) {
    return Compute<Instructions::kAvx512>(percentages);
}
#endif

// The walk that ComputeDistribution takes. It is set before main; read before that (from
// another file's static initialisation), it is still zero: the baseline, which every
// processor runs.
const Instructions kFastest =
    Runs(Instructions::kAvx512) ? Instructions::kAvx512 : Instructions::kBaseline;

}  // namespace

bool Runs(Instructions instructions) {
    switch (instructions) {
        case Instructions::kBaseline:
            return true;
        case Instructions::kAvx512:
#if KVINTRA_AVX512_WALK
            __builtin_cpu_init();  // asked before main, perhaps before libgcc has looked
            return __builtin_cpu_supports("avx512f");
#else
            return false;
#endif
    }
    return false;
}

Distribution ComputeDistribution(const MatchPercentages& percentages) {
    return ComputeDistribution(percentages, kFastest);
}

Distribution ComputeDistribution(const MatchPercentages& percentages,
                                 [[maybe_unused]] Instructions instructions) {
#if KVINTRA_AVX512_WALK
    if (instructions == Instructions::kAvx512) return ComputeAvx512(percentages);
#endif
    return ComputeBaseline(percentages);
}

}  // namespace kvintra

#pragma once
// The pool of a review level: filling and trimming it, its largest size, and the shuffle with its
// seeds.
#include "core/ReviewResultsFile.h"
#include "core/Seam.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <random>

namespace review {

// Appends every entry of `source`, in order, to `destination`. The count is taken once, so
// copying a list onto itself doubles it instead of running for ever.
void copyList(const QStringList& source, QStringList& destination);

// The most questions a level asks: the largest level.
inline constexpr int MostQuestions = ReviewResultsFile::MostRows;

// Drops the last entry, then keeps dropping while more than MostQuestions remain: that many or
// fewer lose one, a larger pool is cut to MostQuestions.
void removeExtraQuestions(QStringList& pool);

// Seed of the next shuffle; by default the time of day in milliseconds, read afresh each call.
std::uint32_t nextSeed();
// Tests fix the seeds for as long as they hold the guard.
SeamGuard fixSeeds(std::function<std::uint32_t()> source);

// Two passes over the pool; in each, entry i is exchanged with entry floor(n * r), r uniform
// in [0, 1).
void shuffle(QStringList& pool, std::mt19937& generator);

} // namespace review

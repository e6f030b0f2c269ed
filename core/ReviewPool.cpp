/*
 * Keeps the level's pool of questions: appending lists, trimming the pool down, and shuffling it
 * with seeds from a replaceable source. seedSource holds that source in a function-local static
 * seam. fixSeeds installs a fixed source for the life of its guard, and nextSeed falls back to the
 * clock's time of day otherwise. ReviewSession seeds a fresh generator from nextSeed before each
 * shuffle.
 */
#include "core/ReviewPool.h"

#include "core/Clock.h"

#include <cmath>

namespace review {

namespace {
Seam<std::function<std::uint32_t()>>& seedSource()
{
    static Seam<std::function<std::uint32_t()>> seam;
    return seam;
}
} // namespace

void copyList(const QStringList& source, QStringList& destination)
{
    const qsizetype n = source.size();
    destination.reserve(destination.size() + n);
    for (qsizetype i = 0; i < n; ++i)
        destination.append(source.at(i));
}

void removeExtraQuestions(QStringList& pool)
{
    do {
        if (pool.isEmpty())
            return;
        pool.removeLast();
    } while (pool.size() > MostQuestions);
}

std::uint32_t nextSeed()
{
    if (const auto& fixed = seedSource().current())
        return fixed();
    return static_cast<std::uint32_t>(Clock::now().time().msecsSinceStartOfDay());
}

SeamGuard fixSeeds(std::function<std::uint32_t()> source)
{
    return seedSource().replace(std::move(source));
}

void shuffle(QStringList& pool, std::mt19937& generator)
{
    const qsizetype n = pool.size();
    if (n == 0)
        return;
    std::uniform_real_distribution<double> uniform(0.0, 1.0);
    for (int pass = 0; pass < 2; ++pass) {
        for (qsizetype i = 0; i < n; ++i) {
            // With 10 entries and r = 0.37, j = floor(3.7) = 3; any index from 0 to n-1 can be
            // picked, i itself included.
            auto j = static_cast<qsizetype>(std::floor(double(n) * uniform(generator)));
            if (j >= n) // a distribution may round up to 1.0
                j = n - 1;
            pool.swapItemsAt(i, j);
        }
    }
}

} // namespace review

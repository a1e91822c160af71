#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>

// Deterministic pseudo-random numbers for the demo (splitmix64): the same seed gives the same
// installation on every machine and compiler.
class DemoRandom
{
public:
    explicit DemoRandom(std::uint64_t seed) : m_state(seed) {}

    std::uint64_t next()
    {
        std::uint64_t z = (m_state += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }
    // Integer in [low, high].
    qint64 between(qint64 low, qint64 high)
    {
        return low + qint64(next() % std::uint64_t(high - low + 1));
    }
    // Amount in cents in [lowCents, highCents].
    qint64 cents(qint64 lowCents, qint64 highCents) { return between(lowCents, highCents); }
    const QString &pick(const QStringList &list) { return list.at(int(between(0, list.size() - 1))); }

private:
    std::uint64_t m_state;
};

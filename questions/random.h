#pragma once

#include <cmath>
#include <random>
#include <vector>

// The one uniform generator behind every question the program draws.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    // A value in [0, 1).
    virtual double rnd() = 0;
    // A whole number from m to m + n - 1, drawn as Int(Rnd * n + m).
    int draw(int n, int m) { return static_cast<int>(std::floor(rnd() * n + m)); }
};

// Seeded from the system's entropy, so that each start poses new questions.
class SystemRandom : public RandomSource {
public:
    SystemRandom() : m_engine(std::random_device{}()) {}
    double rnd() override { return std::uniform_real_distribution<double>(0.0, 1.0)(m_engine); }

private:
    std::mt19937_64 m_engine;
};

// Hands out the given values in turn, so a test can pose exactly the question
// it needs. Past the end it starts again from the first value.
class ScriptedRandom : public RandomSource {
public:
    explicit ScriptedRandom(std::vector<double> values = {0.0}) : m_values(std::move(values)) {}
    void script(std::vector<double> values) { m_values = std::move(values); m_next = 0; }
    double rnd() override {
        if (m_values.empty())
            return 0.0;
        const double v = m_values[m_next % m_values.size()];
        ++m_next;
        return v;
    }
    std::size_t used() const { return m_next; }

private:
    std::vector<double> m_values;
    std::size_t m_next = 0;
};

// The value that makes draw(n, m) give `want`: a test writes the numbers it
// wants rather than the fractions that produce them.
inline double rndFor(int want, int n, int m) { return (want - m + 0.5) / n; }

#pragma once
// Test seams: a value the program reads through current(), which a test replaces for exactly as
// long as the guard it is handed lives. Guards may end in any order: the latest replacement still
// held wins, and with none held the program's own value is back.
#include <QtGlobal>

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

class [[nodiscard]] SeamGuard {
public:
    SeamGuard() = default;
    explicit SeamGuard(std::function<void()> restore)
        : m_restore(std::move(restore))
    { }
    SeamGuard(SeamGuard&& other) noexcept
        : m_restore(std::exchange(other.m_restore, {}))
    { }
    SeamGuard& operator=(SeamGuard&& other) noexcept
    {
        if (this != &other) {
            release();
            m_restore = std::exchange(other.m_restore, {});
        }
        return *this;
    }
    SeamGuard(const SeamGuard&) = delete;
    SeamGuard& operator=(const SeamGuard&) = delete;
    ~SeamGuard() { release(); }

private:
    void release()
    {
        if (auto restore = std::exchange(m_restore, {}))
            restore();
    }
    std::function<void()> m_restore;
};

template <class T> class Seam {
public:
    explicit Seam(T own = {})
        : m_own(std::move(own))
    { }
    const T& current() const { return m_replacements.empty() ? m_own : m_replacements.back().second; }
    SeamGuard replace(T value)
    {
        const quint64 id = ++m_lastId;
        m_replacements.emplace_back(id, std::move(value));
        return SeamGuard([this, id] {
            std::erase_if(m_replacements, [id](const auto& replacement) { return replacement.first == id; });
        });
    }

private:
    T m_own;
    std::vector<std::pair<quint64, T>> m_replacements;
    quint64 m_lastId = 0;
};

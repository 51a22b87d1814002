#pragma once

#include <QString>

#include <optional>
#include <utility>

/// Why a step failed, in words fit for a log or a message box.
struct Failure {
    explicit Failure(QString reason)
        : Reason(std::move(reason))
    {
    }

    QString Reason;
};

/// The outcome of a step that yields no value. `return {};` is success.
class [[nodiscard]] Result {
public:
    Result() = default;
    Result(Failure failure)
        : m_error(std::move(failure.Reason))
    {
    }

    explicit operator bool() const { return !m_error; }
    QString Error() const { return m_error.value_or(QString()); }

private:
    std::optional<QString> m_error;
};

/// A value, or why there is none.
template <typename T>
class [[nodiscard]] Expected {
public:
    Expected(T value)
        : m_value(std::move(value))
    {
    }
    Expected(Failure failure)
        : m_error(std::move(failure.Reason))
    {
    }

    explicit operator bool() const { return m_value.has_value(); }
    T& operator*() { return *m_value; }
    const T& operator*() const { return *m_value; }
    T* operator->() { return &*m_value; }
    const T* operator->() const { return &*m_value; }
    T ValueOr(T fallback) const { return m_value.value_or(std::move(fallback)); }
    QString Error() const { return m_error; }

private:
    std::optional<T> m_value;
    QString m_error;
};

#pragma once

#include <QList>

#include <array>
#include <memory>

namespace game {

/// A fixed row of seats. Indexes come from peers, so one outside the row is a seat that nobody holds or can take.
template <typename Occupant, int Count>
class Seats {
public:
    static constexpr bool IsValid(int index) { return index >= 0 && index < Count; }

    /// Null for a free seat.
    Occupant* operator[](int index) const { return IsValid(index) ? m_seats[index].get() : nullptr; }

    /// Puts a new record into the seat and runs its Init with the index and `arguments`.
    template <typename... Arguments>
    Occupant* Load(int index, const Arguments&... arguments)
    {
        if (!IsValid(index))
            return nullptr;

        m_seats[index] = std::make_unique<Occupant>();
        m_seats[index]->Init(index, arguments...);
        return m_seats[index].get();
    }

    void Unload(int index)
    {
        if (IsValid(index))
            m_seats[index].reset();
    }

    QList<Occupant*> Occupied() const
    {
        QList<Occupant*> occupied;
        for (const auto& seat : m_seats) {
            if (seat)
                occupied.append(seat.get());
        }
        return occupied;
    }

    /// -1 when every seat is taken.
    int FirstFree() const
    {
        for (int index = 0; index < Count; ++index) {
            if (!m_seats[index])
                return index;
        }
        return -1;
    }

private:
    std::array<std::unique_ptr<Occupant>, Count> m_seats;
};

} // namespace game

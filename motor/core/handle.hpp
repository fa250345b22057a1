#pragma once
// A reference to a node that turns null when the node is freed. Keep one of
// these instead of a raw pointer whenever a node refers to another node.
#include <cstdint>

#include "motor/core/object_id.hpp"

namespace motor {

template <typename T>
class Handle {
public:
    Handle() = default;
    Handle(T* node);  // defined in node.hpp, needs Node::id()

    T* get() const { return (_ptr && object_alive(_id)) ? _ptr : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Handle& o) const { return _id == o._id; }
    uint64_t id() const { return _id; }
    void reset() { _ptr = nullptr; _id = 0; }

private:
    T* _ptr = nullptr;
    uint64_t _id = 0;
};

}  // namespace motor

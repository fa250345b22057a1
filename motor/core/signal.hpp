#pragma once
// Typed signals. A connection made with an owner node dies with that owner,
// so a short-lived scene can listen to a long-lived object safely. Emitting
// while handlers connect, disconnect or free nodes is safe.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "motor/core/object_id.hpp"

namespace motor {

class Node;
uint64_t node_id_of(const Node* node);

template <typename... Args>
class Signal {
public:
    using Fn = std::function<void(Args...)>;

    Signal() : _conns(std::make_shared<List>()) {}
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;

    // owner may be null: the connection then lives as long as the signal.
    uint64_t connect(const Node* owner, Fn fn) { return _add(owner, std::move(fn), false); }
    uint64_t connect_once(const Node* owner, Fn fn) { return _add(owner, std::move(fn), true); }

    void disconnect(uint64_t connection) {
        for (auto& c : *_conns)
            if (c->id == connection) c->alive = false;
        _prune();
    }
    void disconnect_all() {
        for (auto& c : *_conns) c->alive = false;
        _conns->clear();
    }

    size_t connection_count() const {
        size_t n = 0;
        for (auto& c : *_conns)
            if (_live(*c)) ++n;
        return n;
    }

    void emit(Args... args) {
        // Work on a copy: handlers may connect, disconnect, or free the
        // node that owns this signal.
        auto keep = _conns;
        auto snapshot = *keep;
        for (auto& c : snapshot) {
            if (!_live(*c)) {
                c->alive = false;
                continue;
            }
            if (c->once) c->alive = false;
            auto fn = c->fn;
            fn(args...);
        }
        std::erase_if(*keep, [](const std::shared_ptr<Conn>& c) { return !c->alive; });
    }

private:
    struct Conn {
        uint64_t id;
        uint64_t owner;  // 0: no owner
        Fn fn;
        bool once;
        bool alive = true;
    };
    using List = std::vector<std::shared_ptr<Conn>>;

    static bool _live(const Conn& c) { return c.alive && (c.owner == 0 || object_alive(c.owner)); }
    uint64_t _add(const Node* owner, Fn fn, bool once) {
        static uint64_t next = 1;
        // Dead connections are swept now and then, not at every connect:
        // many pieces connecting one by one stay linear.
        if (_conns->size() >= 2 * _live_after_prune + PRUNE_SLACK) {
            _prune();
            _live_after_prune = _conns->size();
        }
        auto c = std::make_shared<Conn>(Conn{next++, owner ? node_id_of(owner) : 0, std::move(fn), once});
        _conns->push_back(c);
        return c->id;
    }
    void _prune() {
        std::erase_if(*_conns, [](const std::shared_ptr<Conn>& c) { return !_live(*c); });
    }

    static constexpr size_t PRUNE_SLACK = 8;
    std::shared_ptr<List> _conns;
    size_t _live_after_prune = 0;
};

}  // namespace motor

#pragma once
// A list of pointers that keeps the order things were added in, where adding
// at the end and removing anything cost a constant (amortised). A removed
// entry leaves a hole that walks skip; the holes are squeezed out when they
// outnumber the entries, but never while a walk is under way.
//
// The order is the caller's: append() for the usual case, or insert_sorted()
// to keep a list sorted by some key.
#include <cstddef>
#include <unordered_map>
#include <vector>

namespace motor {

template <typename T>
class OrderedRegistry {
public:
    // Holes are left alone below this count.
    static constexpr size_t MIN_HOLES_TO_SQUEEZE = 16;

    bool contains(const T* item) const { return _index.count(item) > 0; }
    size_t size() const { return _index.size(); }
    bool empty() const { return _index.empty(); }

    // At the end. False when the item is in the list already.
    bool append(T* item) {
        if (!item || contains(item)) return false;
        _squeeze_if_due();
        _index.emplace(item, _items.size());
        _items.push_back(item);
        return true;
    }

    // In a list sorted by `less`, before the first entry not less than the
    // item. The usual case, at the end, costs a constant; in the middle, the
    // entries behind move up.
    template <typename Less>
    bool insert_sorted(T* item, Less less) {
        if (!item || contains(item)) return false;
        size_t last = _items.size();
        while (last > 0 && !_items[last - 1]) --last;
        if (last == 0 || less(_items[last - 1], item)) return append(item);
        _squeeze();
        size_t lo = 0;
        if (_holes == 0) {
            size_t hi = _items.size();
            while (lo < hi) {
                size_t mid = (lo + hi) / 2;
                if (less(_items[mid], item))
                    lo = mid + 1;
                else
                    hi = mid;
            }
        } else {  // a walk is under way: holes stay
            while (lo < _items.size() && (!_items[lo] || less(_items[lo], item))) ++lo;
        }
        _items.insert(_items.begin() + static_cast<long>(lo), item);
        for (size_t i = lo; i < _items.size(); ++i) _index[_items[i]] = i;
        return true;
    }

    bool remove(const T* item) {
        auto it = _index.find(item);
        if (it == _index.end()) return false;
        size_t i = it->second;
        _index.erase(it);
        _items[i] = nullptr;
        ++_holes;
        while (_head < _items.size() && !_items[_head]) ++_head;
        return true;
    }

    void clear() {
        _items.clear();
        _index.clear();
        _holes = 0;
        _head = 0;
    }

    T* first() const { return _head < _items.size() ? _items[_head] : nullptr; }

    // Calls fn(item) for every entry, in order. Entries added meanwhile are
    // seen too; entries removed meanwhile are not.
    template <typename Fn>
    void for_each(Fn fn) {
        ++_walks;
        for (size_t i = _head; i < _items.size(); ++i)
            if (T* item = _items[i]) fn(item);
        --_walks;
    }
    template <typename Fn>
    void for_each(Fn fn) const {
        for (size_t i = _head; i < _items.size(); ++i)
            if (T* item = _items[i]) fn(item);
    }

    // The entries, in order.
    std::vector<T*> items() const {
        std::vector<T*> out;
        out.reserve(size());
        for_each([&](T* item) { out.push_back(item); });
        return out;
    }

private:
    void _squeeze_if_due() {
        if (_holes >= MIN_HOLES_TO_SQUEEZE && _holes > _index.size()) _squeeze();
    }
    void _squeeze() {
        if (_walks > 0 || _holes == 0) return;
        size_t n = 0;
        for (T* item : _items)
            if (item) {
                _index[item] = n;
                _items[n++] = item;
            }
        _items.resize(n);
        _holes = 0;
        _head = 0;
    }

    std::vector<T*> _items;  // nullptr: a hole
    std::unordered_map<const T*, size_t> _index;
    size_t _holes = 0;
    size_t _head = 0;  // no entry before this one
    int _walks = 0;
};

}  // namespace motor

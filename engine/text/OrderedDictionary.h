#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <new>
#include <string>
#include <utility>
#include <vector>

namespace engine {

// The dictionaries' hash: std::hash, but for text an inline one that takes eight bytes at a time (the
// keys are short ids).
template <typename Key>
struct DictionaryHash : std::hash<Key> {};

template <>
struct DictionaryHash<std::string> {
    size_t operator()(const std::string& text) const {
        uint64_t hash = 0x9e3779b97f4a7c15ull ^ text.size();
        size_t i = 0;
        for (; i + 8 <= text.size(); i += 8) {
            uint64_t word = 0;
            std::memcpy(&word, text.data() + i, 8);
            hash = (hash ^ word) * 0xff51afd7ed558ccdull;
            hash ^= hash >> 32;
        }
        uint64_t tail = 0;
        for (unsigned shift = 0; i < text.size(); ++i, shift += 8) {
            tail |= uint64_t{static_cast<unsigned char>(text[i])} << shift;
        }
        hash = (hash ^ tail) * 0xc4ceb9fe1a85ec53ull;
        return hash ^ (hash >> 29);
    }
};

// A dictionary that enumerates its entries in insertion order. References to values stay valid
// until their own entry is removed, so callers may hold a live record while others are added.
// Entries live in nodes of a doubly linked list; the nodes come from blocks the dictionary owns (one
// block for a known count, see Reserve), and a removed entry's node is used again. Small
// dictionaries are searched in order, larger ones through an open-addressed index of the nodes.
template <typename Key, typename Value, typename Hash = DictionaryHash<Key>>
class OrderedDictionary {
public:
    using Entry = std::pair<const Key, Value>;
    using key_type = Key;
    using mapped_type = Value;
    using value_type = Entry;

private:
    struct Node {
        Node* previous;
        Node* next;
        alignas(Entry) unsigned char storage[sizeof(Entry)];

        Entry& Get() { return *std::launder(reinterpret_cast<Entry*>(storage)); }
        const Entry& Get() const { return *std::launder(reinterpret_cast<const Entry*>(storage)); }
    };

    template <bool Constant>
    class Iterator {
    public:
        using iterator_category = std::bidirectional_iterator_tag;
        using value_type = Entry;
        using difference_type = std::ptrdiff_t;
        using pointer = std::conditional_t<Constant, const Entry*, Entry*>;
        using reference = std::conditional_t<Constant, const Entry&, Entry&>;

        Iterator() = default;
        // A mutable iterator converts to a constant one.
        template <bool Other, typename = std::enable_if_t<Constant && !Other>>
        Iterator(const Iterator<Other>& other) : node_(other.node_), owner_(other.owner_) {}

        reference operator*() const { return node_->Get(); }
        pointer operator->() const { return &node_->Get(); }
        Iterator& operator++() {
            node_ = node_->next;
            return *this;
        }
        Iterator operator++(int) {
            Iterator before = *this;
            ++*this;
            return before;
        }
        Iterator& operator--() {
            node_ = node_ == nullptr ? owner_->last_ : node_->previous;
            return *this;
        }
        Iterator operator--(int) {
            Iterator before = *this;
            --*this;
            return before;
        }
        bool operator==(const Iterator& other) const { return node_ == other.node_; }

    private:
        friend class OrderedDictionary;
        Iterator(Node* node, const OrderedDictionary* owner) : node_(node), owner_(owner) {}
        Node* node_ = nullptr;
        const OrderedDictionary* owner_ = nullptr;
    };

public:
    using iterator = Iterator<false>;
    using const_iterator = Iterator<true>;

    OrderedDictionary() = default;
    OrderedDictionary(std::initializer_list<std::pair<Key, Value>> entries) {
        for (const auto& [key, value] : entries) {
            Set(key, value);
        }
    }
    OrderedDictionary(const OrderedDictionary& other) { CopyFrom(other); }
    OrderedDictionary(OrderedDictionary&& other) noexcept { Take(other); }
    OrderedDictionary& operator=(const OrderedDictionary& other) {
        if (this != &other) {
            OrderedDictionary copy(other);
            *this = std::move(copy);
        }
        return *this;
    }
    OrderedDictionary& operator=(OrderedDictionary&& other) noexcept {
        if (this != &other) {
            Clear();
            Take(other);
        }
        return *this;
    }
    ~OrderedDictionary() { DestroyEntries(); }

    // The value under key, created with its default at the end when absent.
    Value& operator[](const Key& key) {
        const size_t hash = HashOf(key);
        if (Node* found = Lookup(key, hash)) {
            return found->Get().second;
        }
        return Append(key, Value{}, hash);
    }

    // The value under key and false, or a new default value appended under key and true.
    std::pair<Value&, bool> FindOrAdd(Key key) {
        const size_t hash = HashOf(key);
        if (Node* found = Lookup(key, hash)) {
            return {found->Get().second, false};
        }
        return {Append(std::move(key), Value{}, hash), true};
    }

    // Stores the value, keeping the key's position when it is already present.
    Value& Set(const Key& key, Value value) {
        const size_t hash = HashOf(key);
        if (Node* found = Lookup(key, hash)) {
            found->Get().second = std::move(value);
            return found->Get().second;
        }
        return Append(key, std::move(value), hash);
    }

    // Adds only when the key is absent; true when added.
    bool TryAdd(Key key, Value value) {
        const size_t hash = HashOf(key);
        if (Lookup(key, hash) != nullptr) {
            return false;
        }
        Append(std::move(key), std::move(value), hash);
        return true;
    }

    Value* Find(const Key& key) {
        Node* found = Lookup(key, HashOf(key));
        return found == nullptr ? nullptr : &found->Get().second;
    }
    const Value* Find(const Key& key) const {
        const Node* found = Lookup(key, HashOf(key));
        return found == nullptr ? nullptr : &found->Get().second;
    }
    bool Contains(const Key& key) const { return Find(key) != nullptr; }

    // True when the key was present.
    bool Remove(const Key& key) {
        Node* found = Lookup(key, HashOf(key));
        if (found == nullptr) {
            return false;
        }
        Unlink(found);
        Reindex(0);
        return true;
    }

    void Clear() {
        DestroyEntries();
        first_ = last_ = free_ = nullptr;
        size_ = blockSize_ = blockUsed_ = 0;
        slots_.clear();
        blocks_.clear();
    }

    // Readies the dictionary for this many entries in all (a reader that knows the count): one block
    // of nodes and the index.
    void Reserve(size_t count) {
        if (count <= size_) {
            return;
        }
        size_t spare = 0;
        for (Node* node = free_; node != nullptr; node = node->next) {
            ++spare;
        }
        spare += blockSize_ - blockUsed_;
        if (size_ + spare < count) {
            AddBlock(count - size_ - spare);
        }
        if (count > SearchedInOrder && SlotCountFor(count) > slots_.size()) {
            Reindex(count);
        }
    }

    std::vector<Key> Keys() const {
        std::vector<Key> keys;
        keys.reserve(size_);
        for (const auto& entry : *this) {
            keys.push_back(entry.first);
        }
        return keys;
    }

    size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    iterator begin() { return iterator(first_, this); }
    iterator end() { return iterator(nullptr, this); }
    const_iterator begin() const { return const_iterator(first_, this); }
    const_iterator end() const { return const_iterator(nullptr, this); }

    // Equal when the same entries come in the same order.
    bool operator==(const OrderedDictionary& other) const {
        if (size_ != other.size_) {
            return false;
        }
        for (auto a = begin(), b = other.begin(); a != end(); ++a, ++b) {
            if (!(*a == *b)) {
                return false;
            }
        }
        return true;
    }

private:
    // Up to this many entries there is no index.
    static constexpr size_t SearchedInOrder = 8;

    struct Block {
        std::unique_ptr<Node[]> nodes;
        size_t size = 0;
    };

    struct Slot {
        size_t hash = 0;
        Node* node = nullptr;
    };

    static size_t HashOf(const Key& key) { return Hash{}(key); }
    // Integer keys hash to themselves: spread them over the slots.
    static size_t Spread(size_t hash) { return (hash * 0x9e3779b97f4a7c15ull) >> 16; }

    // At most half the slots are taken; always a power of two.
    static size_t SlotCountFor(size_t count) {
        size_t slots = 32;
        while (slots < count * 2) {
            slots *= 2;
        }
        return slots;
    }

    Node* Lookup(const Key& key, size_t hash) {
        return const_cast<Node*>(std::as_const(*this).Lookup(key, hash));
    }
    const Node* Lookup(const Key& key, size_t hash) const {
        if (slots_.empty()) {
            for (const Node* node = first_; node != nullptr; node = node->next) {
                if (node->Get().first == key) {
                    return node;
                }
            }
            return nullptr;
        }
        const size_t mask = slots_.size() - 1;
        for (size_t at = Spread(hash) & mask;; at = (at + 1) & mask) {
            const Slot& slot = slots_[at];
            if (slot.node == nullptr) {
                return nullptr;
            }
            if (slot.hash == hash && slot.node->Get().first == key) {
                return slot.node;
            }
        }
    }

    void AddBlock(size_t count) {
        blocks_.push_back({std::make_unique_for_overwrite<Node[]>(count), count});
        blockSize_ = count;
        blockUsed_ = 0;
    }

    // A node whose storage holds no entry yet.
    Node* Acquire() {
        if (free_ != nullptr) {
            Node* node = free_;
            free_ = node->next;
            return node;
        }
        if (blockUsed_ == blockSize_) {
            AddBlock(blocks_.empty() ? 4 : blocks_.back().size * 2);
        }
        return &blocks_.back().nodes[blockUsed_++];
    }

    void Release(Node* node) {
        node->next = free_;
        free_ = node;
    }

    template <typename K>
    Value& Append(K&& key, Value value, size_t hash) {
        Node* node = Acquire();
        try {
            ::new (static_cast<void*>(node->storage)) Entry(std::forward<K>(key), std::move(value));
        } catch (...) {
            Release(node);
            throw;
        }
        node->previous = last_;
        node->next = nullptr;
        if (last_ != nullptr) {
            last_->next = node;
        } else {
            first_ = node;
        }
        last_ = node;
        ++size_;
        if (!slots_.empty() || size_ > SearchedInOrder) {
            if (size_ * 2 > slots_.size()) {
                Reindex(size_);
            } else {
                Place(node, hash);
            }
        }
        return node->Get().second;
    }

    void Unlink(Node* node) {
        (node->previous != nullptr ? node->previous->next : first_) = node->next;
        (node->next != nullptr ? node->next->previous : last_) = node->previous;
        node->Get().~Entry();
        --size_;
        Release(node);
    }

    void Place(Node* node, size_t hash) {
        const size_t mask = slots_.size() - 1;
        size_t at = Spread(hash) & mask;
        while (slots_[at].node != nullptr) {
            at = (at + 1) & mask;
        }
        slots_[at] = {hash, node};
    }

    // Builds the index for at least `count` entries, or drops it when the entries are few.
    void Reindex(size_t count) {
        slots_.clear();
        const size_t needed = count > size_ ? count : size_;
        if (needed <= SearchedInOrder) {
            return;
        }
        slots_.resize(SlotCountFor(needed));
        for (Node* node = first_; node != nullptr; node = node->next) {
            Place(node, HashOf(node->Get().first));
        }
    }

    void DestroyEntries() {
        for (Node* node = first_; node != nullptr; node = node->next) {
            node->Get().~Entry();
        }
    }

    void CopyFrom(const OrderedDictionary& other) {
        if (other.size_ > 0) {
            Reserve(other.size_);
        }
        for (const Entry& entry : other) {
            Append(entry.first, entry.second, HashOf(entry.first));
        }
    }

    void Take(OrderedDictionary& other) {
        blocks_ = std::move(other.blocks_);
        slots_ = std::move(other.slots_);
        first_ = std::exchange(other.first_, nullptr);
        last_ = std::exchange(other.last_, nullptr);
        free_ = std::exchange(other.free_, nullptr);
        size_ = std::exchange(other.size_, 0);
        blockSize_ = std::exchange(other.blockSize_, 0);
        blockUsed_ = std::exchange(other.blockUsed_, 0);
        other.blocks_.clear();
        other.slots_.clear();
    }

    std::vector<Block> blocks_;
    std::vector<Slot> slots_;
    Node* first_ = nullptr;
    Node* last_ = nullptr;
    // Nodes of removed entries, linked through `next`.
    Node* free_ = nullptr;
    size_t size_ = 0;
    // The newest block: its size and how many of its nodes were handed out.
    size_t blockSize_ = 0;
    size_t blockUsed_ = 0;
};

}  // namespace engine

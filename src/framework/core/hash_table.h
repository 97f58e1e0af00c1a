/*
 * Keeps key and value pairs in a vector of optional slots, with a hash map from key to slot
 * number, so lookups are quick while enumeration follows slot order. Insert and Remove change
 * slots, free list and index together for one entry; operator[], Set and emplace look the key up
 * first and call Insert only when it is absent. The helpers ahead of the class build the value for
 * a missing key and turn keys and values into text for ToString. Adding a key can move the entries
 * in memory, so a reference or a pointer from Find must not be held across an insert.
 */
#pragma once
#include <cstddef>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/decimal_text.h"
#include "src/framework/core/enum_names.h"

namespace drumfield {

namespace table_detail {

template <class T>
struct IsSharedPtr : std::false_type {};
template <class T>
struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {};

// What a read of a missing key stores: 0, false, or a fresh instance of a
// record, list or table (a shared record slot gets a new record too).
template <class T>
T MakeDefault() {
  if constexpr (IsSharedPtr<T>::value) {
    using Pointee = typename T::element_type;
    // An abstract pointee, or one without a default constructor, cannot be built here; the slot
    // then holds a null pointer, which the reader has to check for.
    if constexpr (std::is_default_constructible_v<Pointee> && !std::is_abstract_v<Pointee>)
      return std::make_shared<Pointee>();
    else
      return T{};
  } else {
    return T{};
  }
}

inline std::string NumberText(double value) { return engine::DecimalText::Shortest(value); }

template <class T>
std::string PlainText(const T& value) {
  // The order of the branches matters: bool is also an integral type and would print as 1, and a
  // shared_ptr can be streamed, which would print its address instead of its record.
  if constexpr (std::is_same_v<T, bool>) {
    return value ? "True" : "False";
  } else if constexpr (std::is_enum_v<T>) {
    return EnumName(value);
  } else if constexpr (std::is_integral_v<T>) {
    // A char lands here too and gives its number, so 'A' becomes "65".
    return std::to_string(value);
  } else if constexpr (std::is_floating_point_v<T>) {
    return NumberText(static_cast<double>(value));
  } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
    return std::string(std::string_view(value));
  } else if constexpr (IsSharedPtr<T>::value) {
    return value ? PlainText(*value) : std::string();
  } else if constexpr (requires { { value.ToString() } -> std::convertible_to<std::string>; }) {
    return value.ToString();
  } else if constexpr (requires(std::ostream& out) { out << value; }) {
    std::ostringstream out;
    out << value;
    return out.str();
  } else {
    // A type with no text form gives an empty text instead of failing to compile.
    return std::string();
  }
}

}  // namespace table_detail

// The keyed table of every saved and configured record: entries enumerate in
// insertion order (a key added after a removal may take the freed place, as in
// the tables the documents were first written with), reading a missing key adds
// it with a default, and two tables are equal when they hold equal values under
// the same keys whatever their order.
template <class K, class T>
class HashTable {
 public:
  using key_type = K;
  using mapped_type = T;
  using value_type = std::pair<const K, T>;
  using size_type = std::size_t;

 private:
  using Entry = value_type;
  using SlotList = std::vector<std::optional<Entry>>;

 public:

  template <bool Const>
  class Iterator {
   public:
    using Slots = std::conditional_t<Const, const SlotList, SlotList>;
    using iterator_category = std::forward_iterator_tag;
    using value_type = Entry;
    using difference_type = std::ptrdiff_t;
    using reference = std::conditional_t<Const, const Entry&, Entry&>;
    using pointer = std::conditional_t<Const, const Entry*, Entry*>;

    Iterator() = default;
    // The index may name a free slot, as 0 does in begin() once the first entry is removed, so the
    // iterator moves on to the next occupied one.
    Iterator(Slots* slots, size_t index) : slots_(slots), index_(index) { SkipFree(); }
    operator Iterator<true>() const { return Iterator<true>(slots_, index_); }

    reference operator*() const { return *(*slots_)[index_]; }
    pointer operator->() const { return &*(*slots_)[index_]; }
    Iterator& operator++() {
      ++index_;
      SkipFree();
      return *this;
    }
    Iterator operator++(int) {
      Iterator before = *this;
      ++*this;
      return before;
    }
    // Compares positions only, so both iterators must belong to the same table.
    bool operator==(const Iterator& other) const { return index_ == other.index_; }

   private:
    void SkipFree() {
      while (slots_ && index_ < slots_->size() && !(*slots_)[index_]) ++index_;
    }
    Slots* slots_ = nullptr;
    size_t index_ = 0;
  };
  using iterator = Iterator<false>;
  using const_iterator = Iterator<true>;

  HashTable() = default;
  // A repeated key keeps its first place and takes its last value: {a,1}, {b,2}, {a,3} enumerates
  // as a=3, b=2.
  HashTable(std::initializer_list<std::pair<K, T>> entries) {
    for (const auto& [key, value] : entries) Set(key, value);
  }
  // Gaps and free list are copied as they stand, so the copy enumerates alike and fills the same
  // places next. A shared_ptr value is copied as a pointer: both tables then share the record.
  HashTable(const HashTable& toClone) = default;
  HashTable(HashTable&&) noexcept = default;
  HashTable& operator=(const HashTable& other) {
    // Entries hold const keys, so a copy is built and swapped in.
    if (this != &other) {
      HashTable copy(other);
      *this = std::move(copy);
    }
    return *this;
  }
  HashTable& operator=(HashTable&&) noexcept = default;

  // Read with insert: a missing key is added with the default value first.
  T& operator[](const K& key) {
    if (auto it = index_.find(key); it != index_.end()) return (*slots_[it->second]).second;
    return (*slots_[Insert(key, table_detail::MakeDefault<T>())]).second;
  }

  void Set(const K& key, T value) {
    // An existing key keeps its slot, so changing a value does not change the enumeration order.
    if (auto it = index_.find(key); it != index_.end()) {
      (*slots_[it->second]).second = std::move(value);
      return;
    }
    Insert(key, std::move(value));
  }

  // Lookup without insert.
  T* Find(const K& key) {
    auto it = index_.find(key);
    return it == index_.end() ? nullptr : &(*slots_[it->second]).second;
  }
  const T* Find(const K& key) const {
    auto it = index_.find(key);
    return it == index_.end() ? nullptr : &(*slots_[it->second]).second;
  }
  iterator find(const K& key) {
    auto it = index_.find(key);
    return it == index_.end() ? end() : iterator(&slots_, it->second);
  }
  const_iterator find(const K& key) const {
    auto it = index_.find(key);
    return it == index_.end() ? end() : const_iterator(&slots_, it->second);
  }
  // Adds the entry unless the key is present.
  std::pair<iterator, bool> emplace(const K& key, T value) {
    // For a present key the stored value stays and the passed one is dropped.
    if (auto it = index_.find(key); it != index_.end()) return {iterator(&slots_, it->second), false};
    return {iterator(&slots_, Insert(key, std::move(value))), true};
  }

  bool ContainsKey(const K& key) const { return index_.contains(key); }
  bool contains(const K& key) const { return ContainsKey(key); }

  bool Remove(const K& key) {
    auto it = index_.find(key);
    if (it == index_.end()) return false;
    size_t slot = it->second;
    index_.erase(it);
    slots_[slot].reset();
    // Removing the last slot also trims the gaps before it, so the vector never ends in a free
    // slot. With A, B, C, removing B leaves a gap at 1; removing C then drops slots 2 and 1,
    // leaving only A.
    if (slot + 1 == slots_.size()) {
      slots_.pop_back();
      while (!slots_.empty() && !slots_.back()) slots_.pop_back();
      // Trimmed slots must leave the free list as well, or Insert would write past the end of the
      // vector.
      std::erase_if(free_, [&](size_t s) { return s >= slots_.size(); });
    } else {
      free_.push_back(slot);
    }
    return true;
  }
  size_t erase(const K& key) { return Remove(key) ? 1 : 0; }

  void Clear() {
    slots_.clear();
    free_.clear();
    index_.clear();
  }
  void clear() { Clear(); }

  // Counts keys, not slots, since the slots may include gaps.
  size_t Count() const { return index_.size(); }
  size_t size() const { return index_.size(); }
  bool empty() const { return index_.empty(); }

  // A snapshot of the keys in enumeration order.
  std::vector<K> Keys() const {
    // The list is separate from the table, so a caller can add or remove entries while walking it.
    std::vector<K> keys;
    keys.reserve(Count());
    for (const auto& entry : *this) keys.push_back(entry.first);
    return keys;
  }
  std::vector<T> Values() const {
    std::vector<T> values;
    values.reserve(Count());
    for (const auto& entry : *this) values.push_back(entry.second);
    return values;
  }

  // With Gold=0 and Gem=5, CountWithout(0) is 1 and KeysWithout(0) gives only Gem.
  size_t CountWithout(const T& value) const {
    size_t count = 0;
    for (const auto& entry : *this)
      if (!(entry.second == value)) ++count;
    return count;
  }
  std::vector<K> KeysWithout(const T& value) const {
    std::vector<K> keys;
    for (const auto& entry : *this)
      if (!(entry.second == value)) keys.push_back(entry.first);
    return keys;
  }

  // "Gold=>100, Gem=>5, " — every entry is followed by ", ".
  std::string ToString() const {
    std::string text;
    for (const auto& [key, value] : *this) {
      text += table_detail::PlainText(key);
      text += "=>";
      text += table_detail::PlainText(value);
      text += ", ";
    }
    return text;
  }

  bool Equals(const HashTable& other) const { return *this == other; }
  friend bool operator==(const HashTable& a, const HashTable& b) {
    if (&a == &b) return true;
    if (a.Count() != b.Count()) return false;
    // The key sets are compared before any value, so values are compared only between tables with
    // the same keys. ContainsKey and Find add nothing, unlike operator[].
    for (const auto& entry : a)
      if (!b.ContainsKey(entry.first)) return false;
    for (const auto& entry : b)
      if (!a.ContainsKey(entry.first)) return false;
    for (const auto& [key, value] : a)
      if (!(value == *b.Find(key))) return false;
    return true;
  }

  iterator begin() { return iterator(&slots_, 0); }
  iterator end() { return iterator(&slots_, slots_.size()); }
  const_iterator begin() const { return const_iterator(&slots_, 0); }
  const_iterator end() const { return const_iterator(&slots_, slots_.size()); }

 private:
  // The key must be absent: for a present one the index would keep the old slot while a second
  // entry took another.
  size_t Insert(const K& key, T value) {
    size_t slot;
    if (!free_.empty()) {
      // The place freed last is filled first: after removing A and then B from A, B, C, D, the
      // next new key takes slot 1 and the one after it slot 0.
      slot = free_.back();
      free_.pop_back();
      slots_[slot].emplace(key, std::move(value));
    } else {
      slot = slots_.size();
      slots_.emplace_back(std::in_place, key, std::move(value));
    }
    // The index holds slot numbers, not pointers, because the vector may move its entries when it
    // grows.
    index_.emplace(key, slot);
    return slot;
  }

  // An empty optional is a gap left by a removal; its number is in free_ until Insert fills it or
  // Remove trims it.
  SlotList slots_;
  std::vector<size_t> free_;
  std::unordered_map<K, size_t> index_;
};

// An absent table equals only an absent table.
template <class K, class T>
bool TablesEqual(const HashTable<K, T>* a, const HashTable<K, T>* b) {
  // With at least one pointer null, comparing the pointers is true only when both are null.
  if (!a || !b) return a == b;
  return *a == *b;
}

}  // namespace drumfield

// Every table hashes to 0, so a table used as a key falls back to equality.
template <class K, class T>
struct std::hash<drumfield::HashTable<K, T>> {
  // Equal tables must hash alike even if filled in different orders, which a constant guarantees;
  // the price is that a lookup compares the stored tables one by one.
  size_t operator()(const drumfield::HashTable<K, T>&) const noexcept { return 0; }
};

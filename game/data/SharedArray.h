#pragma once
#include <cstddef>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <vector>

#include "engine/platform/json/JsonCodec.h"

// A fixed-length array whose elements are shared by every copy, as the arrays inside the saved
// records are: copy a record, change an element through the copy, and the holder of the
// original sees the change. The default value is the absent array (null in JSON), which is
// not the same as an empty one.
template <class T>
class SharedArray {
  public:
    SharedArray() = default;
    SharedArray(std::vector<T> elements) : elements_(std::make_shared<std::vector<T>>(std::move(elements))) {}
    SharedArray(std::initializer_list<T> elements) : SharedArray(std::vector<T>(elements)) {}

    bool IsNull() const { return elements_ == nullptr; }
    // 0 for the absent array.
    std::size_t size() const { return elements_ ? elements_->size() : 0; }
    bool empty() const { return size() == 0; }

    // Checked: an index past the end (or into the absent array) throws std::out_of_range.
    T& operator[](std::size_t index) { return Elements().at(index); }
    const T& operator[](std::size_t index) const { return Elements().at(index); }

    T* begin() { return elements_ ? elements_->data() : nullptr; }
    T* end() { return begin() + size(); }
    const T* begin() const { return elements_ ? elements_->data() : nullptr; }
    const T* end() const { return begin() + size(); }

    // Whether both refer to the same elements (not merely equal ones).
    bool SharesElementsWith(const SharedArray& other) const {
        return elements_ != nullptr && elements_ == other.elements_;
    }

    // Element-wise; the absent array equals only another absent array.
    friend bool operator==(const SharedArray& a, const SharedArray& b) {
        if (a.IsNull() || b.IsNull()) return a.IsNull() == b.IsNull();
        return *a.elements_ == *b.elements_;
    }

  private:
    std::vector<T>& Elements() const {
        if (!elements_) throw std::out_of_range("SharedArray: the array is absent (null)");
        return *elements_;
    }

    std::shared_ptr<std::vector<T>> elements_;
};

template <class T>
struct JsonCodec<SharedArray<T>> {
    static JsonValue Write(const SharedArray<T>& array) {
        if (array.IsNull()) return nullptr;
        JsonValue json = JsonValue::array();
        for (const T& element : array) json.push_back(JsonCodec<T>::Write(element));
        return json;
    }
    static void Read(const JsonValue& json, SharedArray<T>& array, JsonReadContext& context) {
        if (json.is_null()) {
            array = SharedArray<T>();
            return;
        }
        std::vector<T> elements;
        JsonCodec<std::vector<T>>::Read(json, elements, context);
        if (json.is_array()) array = SharedArray<T>(std::move(elements));
    }
};

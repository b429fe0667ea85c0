#pragma once
// Where an entry sits in a document ("objects[2].children[0].components[1]"), kept as one link
// to its parent's place per entry, so a deep document costs memory in proportion to its entries;
// the text is made only when a problem is reported.
//
//   DocumentPlaces places;
//   DocumentPlaces::Id entry = places.Add(DocumentPlaces::kRoot, "objects", 2);
//   places.Text(places.Add(entry, "children", 0));  // "objects[2].children[0]"
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class DocumentPlaces {
 public:
  using Id = size_t;
  static constexpr Id kRoot = 0;
  static constexpr size_t kNoIndex = static_cast<size_t>(-1);

  // `root` names the document's own entry ("object"), or nothing.
  explicit DocumentPlaces(std::string root = {}) : root_(std::move(root)) {}

  // "<parent>.<member>[<index>]": without an index "<parent>.<member>", without a member
  // "<parent>[<index>]". The member's characters must outlive the places (a literal, a key of
  // the document).
  Id Add(Id parent, std::string_view member, size_t index = kNoIndex) {
    places_.push_back({parent, member, index});
    return places_.size();
  }

  std::string Text(Id id) const {
    std::vector<const Place*> chain;
    for (; id != kRoot; id = places_[id - 1].parent) chain.push_back(&places_[id - 1]);
    std::string text = root_;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
      const Place& place = **it;
      if (!place.member.empty()) {
        if (!text.empty()) text += '.';
        text += place.member;
      }
      if (place.index != kNoIndex) text += "[" + std::to_string(place.index) + "]";
    }
    return text;
  }

 private:
  struct Place {
    Id parent;
    std::string_view member;
    size_t index;
  };
  std::string root_;
  std::vector<Place> places_;
};

}  // namespace engine

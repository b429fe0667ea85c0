#pragma once
// A timed special offer of a catalogue pack. So far what the store asks of one: its key, whether
// it can be bought now, and the purchase's bookkeeping; the offers themselves come later.
#include <string>

class Offer {
 public:
  virtual ~Offer() = default;
  // Whether its tile may show now.
  virtual bool CanBeBought() const { return false; }
  // The store delivered its pack.
  virtual void Buy() {}

  std::string id;  // the catalogue key of its pack
};

#pragma once
// The error a preferences setter throws when its value could not be kept; the store has already
// written the reason to the engine log, so a caller that only needs to go on can simply catch it.

#include <stdexcept>

namespace store {

class StoreError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace store

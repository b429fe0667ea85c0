/*
 * Gives the test clock a fixed start, whatever the machine's time.
 */
#include "support/FakeDeviceClock.h"

namespace platform::fakes {

FakeDeviceClock::FakeDeviceClock() : utc_(*DateTime::FromCivil({2024, 3, 1, 12, 0, 0}, DateTimeKind::Utc)) {}

}  // namespace platform::fakes

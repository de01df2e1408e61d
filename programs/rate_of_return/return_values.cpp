/*
 * Resets the shared record, then clears the session's limit message as well.
 */
#include "programs/rate_of_return/return_values.hpp"

#include "kernel/dialogue/session.hpp"

namespace koba {

void clearReturnEntries(Session& session, ReturnRecord& record) {
  resetEntries(record);
  session.clearLimitMessage();
}

}  // namespace koba

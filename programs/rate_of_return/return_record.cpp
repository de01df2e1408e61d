/*
 * Resets the shared record field by field, N together with the YRS behind it.
 */
#include "programs/rate_of_return/return_record.hpp"

namespace koba {

void resetEntries(ReturnRecord& record) {
  record.presentValue = 0;
  record.futureValue = 0;
  record.payment = 0;
  record.years = 0;
  record.periods = 0;
  record.periodRate = 0;
}

}  // namespace koba

#pragma once
// Tells the screen engine of each report this program has printed or failed
// to print, on the descriptor koba named in KOBA_REPORT_FD (see
// engine_contract/report_notice.hpp). Without that variable, or when the
// descriptor is not a pipe, nothing is told.

#include "engine_contract/notice_channel.hpp"
#include "engine_contract/report_notice.hpp"

namespace koba {

class ReportAnnouncer {
 public:
  // Reads KOBA_REPORT_FD.
  ReportAnnouncer();

  void announce(const ReportNotice& notice);

 private:
  NoticeChannel channel_;
};

}  // namespace koba

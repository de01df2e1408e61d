#include "kernel/report/report_announcer.hpp"

namespace koba {

ReportAnnouncer::ReportAnnouncer() : channel_(kReportNoticeVariable) {}

void ReportAnnouncer::announce(const ReportNotice& notice) {
  // When the engine has gone the reports still print, unannounced.
  if (channel_.open()) channel_.send(encodeReportNotice(notice));
}

}  // namespace koba

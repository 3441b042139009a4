#pragma once

#include <filesystem>

#include "platform/local/reports.h"

namespace platform {

// Writes "analytics.jsonl" and "crashes.jsonl" in the folder, each rotated at a megabyte.
// Reports are not worth a refusal to start: when the files cannot be opened, they are dropped.
ReportWriter::Sink OpenReportFiles(const std::filesystem::path& folder);

}  // namespace platform

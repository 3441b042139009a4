/*
 * Gives the report writer a sink that appends each line to one of two rotating files, chosen by
 * its stream. The sink owns both loggers, so the files stay open as long as it or a copy of it
 * lives.
 */
#include "platform/desktop/report_files.h"

#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/spdlog.h>

namespace platform {
namespace {

constexpr std::size_t kLargestFile = 1 << 20;
// These come on top of the current file, so one stream takes up about 4 MiB at most.
constexpr std::size_t kOlderFilesKept = 3;

std::shared_ptr<spdlog::logger> OpenRotating(const std::filesystem::path& file) {
    auto logger = std::make_shared<spdlog::logger>(
        file.stem(),
        std::make_shared<spdlog::sinks::rotating_file_sink_mt>(file, kLargestFile, kOlderFilesKept));
    // Writes the bare line, without the time and level that spdlog would put before it.
    logger->set_pattern("%v");
    // Lines are logged at info, so each is flushed as it is written.
    logger->flush_on(spdlog::level::info);
    return logger;
}

}  // namespace

ReportWriter::Sink OpenReportFiles(const std::filesystem::path& folder) {
    try {
        return
            [analytics = OpenRotating(folder / "analytics.jsonl"),
             crashes = OpenRotating(folder / "crashes.jsonl")](ReportStream stream, const std::string& line) {
                (stream == ReportStream::Analytics ? analytics : crashes)->info(line);
            };
    } catch (const spdlog::spdlog_ex& error) {
        spdlog::warn("Reports are not kept: {}", error.what());
        return [](ReportStream, const std::string&) {};
    }
}

}  // namespace platform

/*
 * Runs the registered benchmarks inside a test application, with figures going to standard output
 * and errors to standard error. The reporter remembers whether a run failed, and main turns that
 * into exit code 1.
 */
#include "support/TestApplication.h"

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

/// Prints each counter of each benchmark as one "name value" line.
class FigureReporter final : public benchmark::BenchmarkReporter {
public:
    // Returning false would make the library stop before it runs the benchmarks.
    bool ReportContext(const Context&) override { return true; }

    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            if (run.error_occurred) {
                std::fprintf(stderr, "%s: %s\n", run.benchmark_name().c_str(), run.error_message.c_str());
                m_failed = true;
            }
            for (const auto& [name, counter] : run.counters)
                std::printf("%s %.2f\n", name.c_str(), counter.value);
        }
    }

    bool Failed() const { return m_failed; }

private:
    bool m_failed = false;
};

} // namespace

int main(int argc, char** argv)
{
    // Takes the library's own flags out of argc and argv, so the application is made with what
    // remains.
    benchmark::Initialize(&argc, argv);
    const auto application = Helvard::Testing::MakeTestApplication(argc, argv);
    FigureReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    return reporter.Failed() ? 1 : 0;
}

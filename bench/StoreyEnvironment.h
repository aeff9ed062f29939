// The process-wide setting of a benchmark on generated storeys: its
// BenchProject (entity classes, project made current, kernel host
// operations) and the storeys built so far, one per size, each built on
// first use outside the timing.
//
// Derived (CRTP) supplies
//   static std::unique_ptr<Storey> Build(int n)   the storey of size n;
// and may hide
//   void BeforeStoreysGo()   run at release before the storeys are freed
//   void AfterStoreysGo()    run at release after them (e.g. operations)
// Its constructor does its own setup and calls Fail() when that fails.
//
// Made on first use and released by main before it returns, while the
// host's own registries still live (their statics are made after this
// object, so they would go before it at exit). Owns the project and the
// storeys.
#pragma once

#include "BenchProject.h"

#include "acdb/AcDbDatabase.h"
#include "acdb/AcDbOpen.h"

#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <string>

namespace vxbench {

template <class Derived, class Storey>
class StoreyEnvironment {
public:
    static Derived& Get()
    {
        if (!s_env)
            s_env = new Derived();
        return *s_env;
    }
    static void Release()
    {
        if (!s_env)
            return;
        acdbHostApplicationServices()->setWorkingDatabase(nullptr);
        s_env->BeforeStoreysGo();
        s_env->m_storeys.clear();
        s_env->AfterStoreysGo();
        delete s_env;
        s_env = nullptr;
    }

    // The environment's storey for the benchmark's size (state.range(0)),
    // or null after SkipWithError when the setting could not be made.
    static Storey* StoreyFor(benchmark::State& state)
    {
        Derived& env = Get();
        if (!env.Ok()) {
            state.SkipWithError(env.Error().c_str());
            return nullptr;
        }
        return &env.StoreyOf(static_cast<int>(state.range(0)));
    }

    // Runs the registered benchmarks through reporter, prints the
    // program's summary after Google Benchmark's table, then releases the
    // environment and Google Benchmark. main's exit code.
    static int RunAll(benchmark::BenchmarkReporter& reporter, void (*printSummary)())
    {
        benchmark::RunSpecifiedBenchmarks(&reporter);
        printSummary();
        Release();
        benchmark::Shutdown();
        return 0;
    }

    bool Ok() const { return m_project.Ok() && m_error.empty(); }
    const std::string& Error() const { return m_project.Ok() ? m_error : m_project.Error(); }

    // The storey of size n, built on first use; when it has a drawing (a
    // member db), that becomes the working database.
    Storey& StoreyOf(int n)
    {
        std::unique_ptr<Storey>& slot = m_storeys[n];
        if (!slot)
            slot = Derived::Build(n);
        if constexpr (requires { slot->db.get(); })
            acdbHostApplicationServices()->setWorkingDatabase(slot->db.get());
        return *slot;
    }

    StoreyEnvironment(const StoreyEnvironment&) = delete;
    StoreyEnvironment& operator=(const StoreyEnvironment&) = delete;

protected:
    // name and extraSql as for BenchProject.
    explicit StoreyEnvironment(const std::string& name, const wchar_t* extraSql = nullptr)
        : m_project(name, extraSql)
    {
    }
    ~StoreyEnvironment() = default;

    void Fail(std::string error) { m_error = std::move(error); }
    void BeforeStoreysGo() {}
    void AfterStoreysGo() {}

private:
    inline static Derived* s_env = nullptr;
    BenchProject m_project;
    std::string m_error;
    std::map<int, std::unique_ptr<Storey>> m_storeys;
};

} // namespace vxbench

// The station's resident memory over a long day of scans: the price query's
// data path (the client dataset's command text, the provider, the article
// module's query on the central module's connection, every field of the row
// read) on the embedded engine, as the station runs on its own folder, with
// codes drawn at random over the whole table. Every 1,000 scans it samples
// the process's resident memory, what the C heap holds in use, and what the
// engine says its database holds (MON$MEMORY_USAGE: its page cache, metadata
// and statements) with the size of its page cache. With --whole each scan is
// the cashier's: the price query shown, the code typed into its edit and the
// edit left, the row painted.
//   bench_memory_bench DEMO [scans] [--samples] [--whole]
// Prints the resident memory at 1,000, 10,000 and the last scans and its
// growth per 1,000 scans before and after 10,000; --samples prints each
// sample too. DEMO is a demo folder of the bench's own (scripts/bench.sh makes
// build/bench/datos/demo).
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <ibase.h>
#include <malloc.h>
#include <string>
#include <unistd.h>
#include <vector>

#include "app/data/dm.h"
#include "app/data/dmart.h"
#include "app/startup/arranque.h"
#include "app/startup/unidades.h"
#include "app/windows/consprecios.h"
#include "app/windows/principal.h"
#include "app/windows/ventanas.h"
#include "bench/benchtable.h"
#include "bench/drawncodes.h"
#include "core/exceptions.h"
#include "framework/data/clientdataset.h"
#include "framework/data/field.h"
#include "framework/data/sql/fb_database.h"
#include "framework/data/sql/fb_statement.h"
#include "framework/ui/application.h"
#include "framework/ui/stdctrls/dbmemo.h"
#include "framework/ui/stdctrls/edit.h"
#include "tools/support/ownstore.h"

using namespace tv;
using namespace tv::app;

namespace {

volatile std::size_t g_bytes = 0;

double Megabytes(double bytes) { return bytes / (1024.0 * 1024.0); }

double ResidentBytes() {
    std::ifstream in("/proc/self/statm");
    long size = 0, resident = 0;
    in >> size >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE));
}

double HeapInUse() {
    const struct mallinfo2 m = mallinfo2();
    return static_cast<double>(m.uordblks + m.hblkhd);
}

// What the engine holds for the database, read in a transaction of its own
// (the monitoring tables are a snapshot per transaction).
struct EngineMemory {
    double used = 0, allocated = 0;
    long pageBuffers = 0;
};

EngineMemory ReadEngineMemory(fb::FbDatabase& db) {
    static const unsigned char tpb[] = {isc_tpb_version3, isc_tpb_read, isc_tpb_read_committed, isc_tpb_rec_version,
                                        isc_tpb_nowait};
    fb::Status st;
    Firebird::ITransaction* tra = db.Attachment()->startTransaction(&st, sizeof tpb, tpb);
    db.Check(st);
    EngineMemory m;
    Firebird::IStatement* q = nullptr;
    Firebird::IMessageMetadata* out = nullptr;
    try {
        const std::string sql = "SELECT M.MON$MEMORY_USED, M.MON$MEMORY_ALLOCATED, D.MON$PAGE_BUFFERS FROM "
                                "MON$DATABASE D JOIN MON$MEMORY_USAGE M ON M.MON$STAT_ID = D.MON$STAT_ID";
        q = db.Attachment()->prepare(&st, tra, static_cast<unsigned>(sql.size()), sql.c_str(), 3, 0);
        db.Check(st);
        out = q->getOutputMetadata(&st);
        db.Check(st);
        std::vector<unsigned char> row(out->getMessageLength(&st));
        Firebird::IResultSet* rs = q->openCursor(&st, tra, nullptr, nullptr, out, 0);
        db.Check(st);
        if (rs->fetchNext(&st, row.data()) == Firebird::IStatus::RESULT_OK) {
            auto value = [&](unsigned i) {
                std::int64_t v = 0;
                const unsigned char* p = row.data() + out->getOffset(&st, i);
                if (out->getType(&st, i) == SQL_INT64) {
                    std::memcpy(&v, p, 8);
                } else {
                    std::int32_t w;
                    std::memcpy(&w, p, 4);
                    v = w;
                }
                return v;
            };
            m.used = static_cast<double>(value(0));
            m.allocated = static_cast<double>(value(1));
            m.pageBuffers = static_cast<long>(value(2));
        }
        rs->close(&st);
        db.Check(st);
    } catch (...) {
        if (out) out->release();
        if (q) q->release();
        fb::Status rb;
        tra->rollback(&rb);
        throw;
    }
    out->release();
    q->free(&st);
    tra->commit(&st);
    db.Check(st);
    return m;
}

} // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    const bool samples = std::erase(args, "--samples") > 0;
    const bool whole = std::erase(args, "--whole") > 0;
    if (args.empty()) {
        std::fprintf(stderr, "usage: bench_memory_bench DEMO [scans] [--samples] [--whole]\n");
        return 2;
    }
    const std::string demo = args[0];
    const int scans = args.size() > 1 ? std::atoi(args[1].c_str()) : 100000;
    // The station's code writes its error log in a folder of this program's own.
    tvtools::OwnStore store;
    const std::string company = demo + "/datos/001/tallyvo.fdb";
    try {
        registre_unidades();
        registre_ventanas();
        InitializeUI();
        cree_modulos_centrales(Application);
        conecte_aplicacion();
        Application->CreateForm(fprincipal);
        Application->CreateForm(fconsprecios);
        cree_modulos_negocio(Application);
        fdm->conecte_general(demo, "SYSDBA", "x");
        fdm->conecte_compania(demo, "001", "SYSDBA", "x");
        fprincipal->lista_precios = "1";

        fb::FbDatabase monitor;
        monitor.Open(company, {});
        std::vector<std::string> all;
        {
            fb::FbStatement q(monitor);
            q.Prepare("SELECT COBA_COD FROM BARRAS_ARTICULO");
            q.Open();
            while (q.Fetch()) all.push_back(q.AsString(0));
            q.Close();
        }
        if (all.empty()) throw Exception("No hay códigos de barras en " + company);
        const std::vector<std::string> codes = bench::DrawCodes(all, static_cast<std::size_t>(scans), 7);
        all.clear();
        all.shrink_to_fit();

        TClientDataSet* articulos = fconsprecios->CArticulos;
        if (whole) {
            fconsprecios->Show();
            Application->ProcessMessages();
        } else {
            articulos->DisableControls(); // nothing is shown
        }
        auto scan = [&](const std::string& code) {
            if (whole) {
                fconsprecios->Edit1->SetFocus();
                Application->ProcessMessages();
                fconsprecios->Edit1->SetText(code);
                fconsprecios->DBMemo1->SetFocus(); // leaves the edit: the look-up runs
                Application->ProcessMessages();
                return;
            }
            articulos->Close();
            articulos->SetCommandText(fdmArt->texto_consulta_precios(code, fprincipal->lista_precios));
            articulos->Open();
            std::size_t bytes = 0;
            for (int f = 0; f < articulos->FieldCount(); ++f) bytes += articulos->Fields()[f]->AsString().size();
            g_bytes = g_bytes + bytes;
        };
        if (samples)
            std::printf("%8s %12s %12s %14s %14s %8s\n", "scans", "resident MB", "C heap MB", "engine used MB",
                        "engine alloc MB", "buffers");
        std::vector<double> resident;
        const double load0 = bench::LoadAverage();
        if (samples) {
            const EngineMemory e = ReadEngineMemory(monitor);
            std::printf("%8d %12.2f %12.2f %14.2f %14.2f %8ld\n", 0, Megabytes(ResidentBytes()), Megabytes(HeapInUse()),
                        Megabytes(e.used), Megabytes(e.allocated), e.pageBuffers);
        }
        for (int i = 1; i <= scans; ++i) {
            scan(codes[static_cast<std::size_t>(i - 1)]);
            if (i % 1000 == 0) {
                resident.push_back(ResidentBytes());
                if (samples) {
                    const EngineMemory e = ReadEngineMemory(monitor);
                    std::printf("%8d %12.2f %12.2f %14.2f %14.2f %8ld\n", i, Megabytes(resident.back()),
                                Megabytes(HeapInUse()), Megabytes(e.used), Megabytes(e.allocated), e.pageBuffers);
                    std::fflush(stdout);
                }
            }
        }
        const double load = (load0 + bench::LoadAverage()) / 2;
        articulos->Close();
        auto at = [&](std::size_t thousands) { return Megabytes(resident[std::min(thousands, resident.size()) - 1]); };
        if (!resident.empty()) {
            const std::size_t n = resident.size();
            std::printf("%d %s of company 001 (%s), codes drawn over the whole table, load %.1f\n", scans,
                        whole ? "scans shown" : "scans' data paths", company.c_str(), load);
            bench::Row("resident memory at 1,000 scans", at(1), "MB");
            bench::Row("resident memory at 10,000 scans", at(10), "MB");
            bench::Row("resident memory at the last scan", at(n), "MB");
            if (n >= 10) bench::Row("growth per 1,000 scans, 1,000 to 10,000", (at(10) - at(1)) / 9, "MB");
            if (n > 10)
                bench::Row("growth per 1,000 scans, 10,000 to the last", (at(n) - at(10)) / static_cast<double>(n - 10),
                           "MB");
        }
    } catch (const Exception& e) {
        std::fprintf(stderr, "%s\n", e.Message().c_str());
        return 1;
    }
    FinalizeUI();
    return 0;
}

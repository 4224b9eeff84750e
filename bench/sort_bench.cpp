// Sorting a client dataset of 100,000 rows on two case-insensitive text fields
// (an index built and selected, as the grid's title click does), against
// std::sort over the same texts' collation keys (AppendCollationKey, computed
// once per row inside the timing into one shared buffer, as the index computes
// its own; the sort moves small entries that locate each row's keys in it and
// carry the first key's first eight bytes as a number, so that most
// comparisons read no key bytes, as the index's own entries do), ties kept in
// their original order. The two orders are checked equal row by row.
//   bench_sort_bench [rounds [index|bare]]   one side alone, for a profiler
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <numeric>
#include <string>
#include <string_view>
#include <vector>

#include "bench/benchtable.h"
#include "core/component.h"
#include "core/exceptions.h"
#include "core/strutils.h"
#include "framework/data/clientdataset.h"
#include "framework/data/field.h"

using namespace tv;

namespace {

constexpr int kRows = 100000;
const char* const kWords[] = {"árbol",   "Arroz", "azúcar",    "Café",   "Éxito", "nabo", "Ñame",
                              "ñoquis",  "Oliva", "Zanahoria", "panela", "Yuca",  "maíz", "Fríjol",
                              "lenteja", "atún",  "Cebolla",   "tomate", "papa",  "Limón"};

} // namespace

int main(int argc, char** argv) {
    const int rounds = argc > 1 ? std::atoi(argv[1]) : 3;
    const std::string only = argc > 2 ? argv[2] : "";
    try {
        TComponent owner(nullptr);
        auto* data = new TClientDataSet(&owner);
        data->FieldDefs().Add("NOMBRE", ftString, 40);
        data->FieldDefs().Add("MARCA", ftString, 40);
        data->FieldDefs().Add("ORDEN", ftInteger, 0); // the row's place, to check the orders
        data->CreateDataSet();
        TField* nombre = data->FieldByName("NOMBRE");
        TField* marca = data->FieldByName("MARCA");
        std::vector<std::string> a, b;
        data->DisableControls();
        for (int i = 0; i < kRows; ++i) {
            const unsigned h = static_cast<unsigned>(i) * 2654435761u;
            a.push_back(std::string(kWords[h % 20]) + " " + std::to_string(h % 97));
            b.push_back(std::string(kWords[(h / 20) % 20]) + " de la casa " + std::to_string(h % 13));
            data->Append();
            nombre->SetAsString(a.back());
            marca->SetAsString(b.back());
            data->FieldByName("ORDEN")->SetAsInteger(i);
            data->Post();
        }
        data->EnableControls();
        data->MergeChangeLog();

        TField* orden = data->FieldByName("ORDEN");
        std::vector<std::uint32_t> order;
        auto project = [&] {
            const double ms = bench::Time([&] {
                data->AddIndex("ixNombreMarca", "NOMBRE;MARCA", {}, "", "NOMBRE;MARCA");
                data->SetIndexName("ixNombreMarca");
                data->First();
            });
            if (order.empty()) {
                data->DisableControls();
                for (; !data->Eof(); data->Next()) order.push_back(static_cast<std::uint32_t>(orden->AsInteger()));
                data->EnableControls();
            }
            data->SetIndexName("");
            data->DeleteIndex("ixNombreMarca");
            return ms;
        };
        std::vector<std::uint32_t> bareOrder;
        // Each row's two collation keys computed once into one shared buffer,
        // then std::sort of small entries that locate the keys in it, led by
        // the first key's first eight bytes (zeros past its end) as a number.
        struct Keyed {
            std::uint64_t prefix;
            std::uint32_t a, b, end; // key a is [a, b), key b is [b, end)
            std::uint32_t row;
        };
        auto prefixOf = [](const char* p, std::size_t n) {
            std::uint64_t v = 0;
            for (std::size_t i = 0; i < 8; ++i) v = v << 8 | (i < n ? static_cast<unsigned char>(p[i]) : 0u);
            return v;
        };
        auto bare = [&] {
            std::string keys;
            std::vector<Keyed> rows;
            const double ms = bench::Time([&] {
                keys.reserve(std::size_t{kRows} * 2 * 16);
                rows.reserve(kRows);
                for (int i = 0; i < kRows; ++i) {
                    Keyed k;
                    k.a = static_cast<std::uint32_t>(keys.size());
                    AppendCollationKey(keys, a[i], false);
                    k.b = static_cast<std::uint32_t>(keys.size());
                    AppendCollationKey(keys, b[i], false);
                    k.end = static_cast<std::uint32_t>(keys.size());
                    k.row = static_cast<std::uint32_t>(i);
                    k.prefix = prefixOf(keys.data() + k.a, k.b - k.a);
                    rows.push_back(k);
                }
                const char* const base = keys.data();
                std::sort(rows.begin(), rows.end(), [base](const Keyed& x, const Keyed& y) {
                    if (x.prefix != y.prefix) return x.prefix < y.prefix;
                    const std::string_view xa(base + x.a, x.b - x.a), ya(base + y.a, y.b - y.a);
                    if (int c = xa.compare(ya)) return c < 0;
                    const std::string_view xb(base + x.b, x.end - x.b), yb(base + y.b, y.end - y.b);
                    if (int c = xb.compare(yb)) return c < 0;
                    return x.row < y.row;
                });
            });
            bareOrder.clear();
            for (const Keyed& k : rows) bareOrder.push_back(k.row);
            return ms;
        };
        if (only == "index" || only == "bare") {
            for (int r = 0; r < rounds; ++r)
                std::printf("%s: %.3f ms\n", only.c_str(), only == "index" ? project() : bare());
            return 0;
        }
        const bench::Pair p = bench::Interleave(rounds, project, bare);
        // Both sides put all the rows in the same order, or there is no ratio.
        if (order != bareOrder) {
            std::size_t i = 0;
            while (i < order.size() && i < bareOrder.size() && order[i] == bareOrder[i]) ++i;
            std::printf("sort: the two orders differ from place %zu on; no ratio\n", i);
            return 1;
        }
        bench::Header();
        bench::Row("sort 100,000 rows on two case-insensitive text fields", p, "ms");
    } catch (const Exception& e) {
        std::fprintf(stderr, "%s\n", e.Message().c_str());
        return 1;
    }
    return 0;
}

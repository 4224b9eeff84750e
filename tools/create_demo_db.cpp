// Creates the station's demo databases in a folder, with the embedded engine:
//   <folder>/datos/general.fdb        companies 001 and 002, users ADMIN and CAJERO
//   <folder>/datos/001/tallyvo.fdb    Supermercado La Economía (50,000 articles by default)
//   <folder>/datos/002/tallyvo.fdb    Ferretería El Tornillo Feliz
// Writes <folder>/SERVIDORES.cfg with the folder as the one server entry and
// sets the registry value "Directorio" to the folder, in that order and only
// once the databases are whole: the folder must be new or empty, so that a
// station's folder (its SERVIDORES.cfg naming a shop's server) is never
// written over. Article pictures (PNG and JPEG) are drawn here, after the kind
// of article (tools/demo/article_picture). `create_demo_db --help` tells the
// command line.
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <jpeglib.h>
#include <png.h>
#include <string>
#include <system_error>
#include <vector>

#include "core/registry.h"
#include "framework/data/sql/database_setup.h"
#include "framework/data/sql/fb_statement.h"
#include "tools/demo/article_picture.h"

namespace fs = std::filesystem;
using namespace tv;

namespace {
// Names the folder in the registry value; tells the folder it named before, so
// that the administrator can name it again.
bool RegisterFolder(const fs::path& folder) {
    TRegistry reg;
    reg.SetRootKey(HKEY_LOCAL_MACHINE);
    try {
        if (!reg.OpenKey("\\Software\\Orvane\\Tallyvo2008", true)) return false;
        // Read first so that a change of folder can be reported; an empty previous value prints
        // nothing.
        const std::string before = reg.ReadString("Directorio");
        reg.WriteString("Directorio", folder.string());
        // The message is printed only when a different folder was named before.
        if (!before.empty() && before != folder.string())
            std::cout << "El directorio de la aplicación era " << before << "; ahora es " << folder.string()
                      << " (create_demo_db " << before << " --registrar lo vuelve a nombrar)." << std::endl;
    } catch (const std::exception&) {
        // Any exception from the registry becomes false; the callers print the error and exit 1.
        return false;
    }
    return true;
}

std::string Png(const demo::RgbImage& img) {
    std::string out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    // libpng reports errors by jumping back here; the write structures are destroyed and the error
    // is turned into a C++ exception.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        throw std::runtime_error("no se pudo crear la imagen PNG");
    }
    // Each chunk libpng writes is appended to out through the io pointer, so the whole file ends
    // up in memory; no flush function is given.
    png_set_write_fn(
        png, &out,
        [](png_structp p, png_bytep data, png_size_t n) {
            static_cast<std::string*>(png_get_io_ptr(p))->append(reinterpret_cast<char*>(data), n);
        },
        nullptr);
    // 8-bit RGB: 3 bytes a pixel, and img.rgb holds rows of width * 3 bytes with no padding.
    png_set_IHDR(png, info, static_cast<png_uint_32>(img.width), static_cast<png_uint_32>(img.height), 8,
                 PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < img.height; ++y)
        png_write_row(png, const_cast<png_bytep>(&img.rgb[static_cast<size_t>(y * img.width * 3)]));
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return out;
}

std::string Jpeg(const demo::RgbImage& img) {
    jpeg_compress_struct cinfo{};
    jpeg_error_mgr jerr{};
    cinfo.err = jpeg_std_error(&jerr);
    jpeg_create_compress(&cinfo);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    // libjpeg allocates buffer and sets size as it compresses; the bytes are copied out before the
    // buffer is freed.
    jpeg_mem_dest(&cinfo, &buffer, &size);
    cinfo.image_width = static_cast<JDIMENSION>(img.width);
    cinfo.image_height = static_cast<JDIMENSION>(img.height);
    cinfo.input_components = 3;
    cinfo.in_color_space = JCS_RGB;
    jpeg_set_defaults(&cinfo);
    // Quality 85, with TRUE forcing baseline-compatible quantization tables.
    jpeg_set_quality(&cinfo, 85, TRUE);
    jpeg_start_compress(&cinfo, TRUE);
    while (cinfo.next_scanline < cinfo.image_height) {
        // next_scanline advances with each written row, so the loop feeds row after row until
        // image_height is reached.
        JSAMPROW row = const_cast<JSAMPROW>(&img.rgb[static_cast<size_t>(cinfo.next_scanline) * img.width * 3]);
        jpeg_write_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_compress(&cinfo);
    std::string out(reinterpret_cast<char*>(buffer), size);
    jpeg_destroy_compress(&cinfo);
    std::free(buffer);
    return out;
}

// Pictures of the first `count` articles, PNG and JPEG in turn, drawn after
// the kind of article their subgroup holds.
void AddPictures(const std::string& companyDb, int count) {
    // Reads the codes, descriptions and subgroup names of the first count articles in code order,
    // then sets each one's ARTI_FOTO. The LEFT JOIN keeps articles whose subgroup does not match.
    // All rows are read and the select is closed before any update runs.
    fb::FbDatabase db;
    db.Open(companyDb, {});
    struct Article {
        std::string code, description, subgroup;
    };
    std::vector<Article> articles;
    fb::FbStatement read(db);
    read.Prepare("SELECT FIRST " + std::to_string(count) +
                 " A.ARTI_COD, A.ARTI_DES, S.SUBG_NOM FROM ARTICULO A LEFT JOIN SUBGRUPO S"
                 " ON S.GRUP_COD = A.GRUP_COD AND S.SUBG_COD = A.SUBG_COD ORDER BY A.ARTI_COD");
    read.Open();
    while (read.Fetch()) articles.push_back({read.AsString(0), read.AsString(1), read.AsString(2)});
    read.Close();
    fb::FbStatement q(db);
    q.Prepare("UPDATE ARTICULO SET ARTI_FOTO = ? WHERE ARTI_COD = ?");
    for (std::size_t i = 0; i < articles.size(); ++i) {
        demo::RgbImage img = demo::DrawArticle(articles[i].subgroup, articles[i].description);
        // Even positions get JPEG and odd ones get PNG, so the first article's picture is a JPEG.
        q.Params().SetBytes(0, i % 2 ? Png(img) : Jpeg(img));
        q.Params().SetString(1, articles[i].code);
        q.Execute();
    }
}

// Stores a PNG logo for companies 001 and 002; DrawShopLogo gets true for the second company.
void AddLogos(const std::string& generalDb) {
    fb::FbDatabase db;
    db.Open(generalDb, {});
    fb::FbStatement q(db);
    q.Prepare("UPDATE COMPANIA SET COMP_LOGO = ? WHERE COMP_COD = ?");
    const char* codes[] = {"001", "002"};
    for (int i = 0; i < 2; ++i) {
        q.Params().SetBytes(0, Png(demo::DrawShopLogo(i == 1)));
        q.Params().SetString(1, codes[i]);
        q.Execute();
    }
}

// Walks up from the executable's folder. A folder holding db/company is returned as a source tree;
// in an installed layout, the share/tallyvo folder under it is returned. The walk stops before the
// root, and the current directory is the fallback, which is also used when the path cannot be
// resolved and p is empty.
std::string FindSourceRoot(const char* argv0) {
    std::error_code ec;
    fs::path p = fs::weakly_canonical(fs::path(argv0), ec).parent_path();
    for (; !p.empty() && p != p.root_path(); p = p.parent_path()) {
        if (fs::exists(p / "db" / "company")) return p.string();
        // Installed: <prefix>/lib/tallyvo/create_demo_db and <prefix>/share/tallyvo/db.
        if (fs::exists(p / "share" / "tallyvo" / "db" / "company")) return (p / "share" / "tallyvo").string();
    }
    return fs::current_path().string();
}

// Printed by -h and --help.
const char kUsage[] = "uso: create_demo_db <carpeta> [--articulos N] [--fuente <raíz del proyecto>]\n"
                      "     create_demo_db <carpeta> --registrar\n"
                      "     create_demo_db --help\n"
                      "\n"
                      "Crea en <carpeta> las bases de datos de demostración para el motor incluido\n"
                      "(datos/general.fdb y las compañías 001 y 002 en datos/<compañía>/tallyvo.fdb),\n"
                      "escribe <carpeta>/SERVIDORES.cfg con la carpeta como servidor y la nombra\n"
                      "directorio de la aplicación (valor \"Directorio\" del registro de este usuario).\n"
                      "La carpeta debe ser nueva o estar vacía: una carpeta con otros archivos no se toca.\n"
                      "\n"
                      "  --articulos N   artículos del supermercado, de 1 a 2147483647 (50000 si no se da)\n"
                      "  --fuente DIR    carpeta donde están los guiones de las bases de datos (DIR/db)\n"
                      "  --registrar     no crea nada: solo nombra directorio de la aplicación una carpeta\n"
                      "                  que ya es una demostración o tiene SERVIDORES.cfg (la de una estación)\n"
                      "  -h, --help      muestra esta ayuda\n";

// An empty source means the scripts are looked for with FindSourceRoot.
struct Options {
    fs::path folder;
    bool registerOnly = false;
    int articles = 50000;
    std::string source;
};

// Refuses the command line with a message on standard error; the caller exits 2.
struct UsageError {
    std::string message;
};

Options ParseOptions(int argc, char** argv) {
    Options o;
    bool haveArticles = false, haveSource = false, haveFolder = false;
    // Steps i onto the option's value, so the loop skips it; an option given last on the line has
    // no value and is refused.
    auto value = [&](int& i, const std::string& opt) -> std::string {
        if (i + 1 >= argc) throw UsageError{"Falta el valor de " + opt + "."};
        return argv[++i];
    };
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--articulos") {
            if (haveArticles) throw UsageError{"--articulos se dio dos veces."};
            // Up to the largest article number the database's integers hold.
            const std::string n = value(i, arg);
            char* end = nullptr;
            errno = 0;
            const long long v = std::strtoll(n.c_str(), &end, 10);
            // Refuses an empty value, trailing characters, an overflow reported through errno, and
            // anything outside 1 to INT_MAX: for example, "12x", "0" and "3000000000" are all
            // refused.
            if (n.empty() || *end || errno || v < 1 || v > INT_MAX)
                throw UsageError{"El número de artículos debe ser un entero entre 1 y " + std::to_string(INT_MAX) +
                                 ": " + n};
            o.articles = static_cast<int>(v);
            haveArticles = true;
        } else if (arg == "--fuente") {
            if (haveSource) throw UsageError{"--fuente se dio dos veces."};
            o.source = value(i, arg);
            if (o.source.empty()) throw UsageError{"Falta el valor de --fuente."};
            haveSource = true;
        } else if (arg == "--registrar") {
            // Giving --registrar twice is harmless.
            o.registerOnly = true;
        } else if (arg.size() > 1 && arg[0] == '-') {
            throw UsageError{"Opción desconocida: " + arg};
        } else {
            if (haveFolder) throw UsageError{"Sobra el argumento \"" + arg + "\": se da una sola carpeta."};
            if (arg.empty()) throw UsageError{"La carpeta no puede ser un nombre vacío."};
            // Made absolute and normalized, so messages, SERVIDORES.cfg and the registry all get
            // the same full path.
            o.folder = fs::absolute(arg).lexically_normal();
            haveFolder = true;
        }
    }
    if (!haveFolder) throw UsageError{"Falta la carpeta."};
    // Checked after the loop, so the order of the options on the command line does not matter.
    if (o.registerOnly && (haveArticles || haveSource))
        throw UsageError{"--registrar no crea bases de datos: no lleva --articulos ni --fuente."};
    return o;
}

// What the folder holds besides a leftover of an interrupted run.
bool EmptyFolder(const fs::path& folder, const fs::path& staging) {
    // Only the staging folder of an interrupted run is allowed; directory_iterator throws if the
    // folder cannot be read, and main reports that.
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path() != staging) return false;
    return true;
}

// Names an existing folder without creating anything; the folder must hold SERVIDORES.cfg or
// datos/general.fdb. Returns 0 on success and 1 otherwise.
int Register(const fs::path& folder) {
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) {
        std::cerr << "No existe la carpeta " << folder.string() << ".\n";
        return 1;
    }
    if (!fs::is_regular_file(folder / "SERVIDORES.cfg", ec) &&
        !fs::is_regular_file(folder / "datos" / "general.fdb", ec)) {
        std::cerr << "La carpeta " << folder.string()
                  << " no tiene SERVIDORES.cfg ni datos/general.fdb: no es una demostración ni la carpeta de una "
                     "estación. Cree antes la demostración (create_demo_db "
                  << folder.string() << ") o el archivo SERVIDORES.cfg.\n";
        return 1;
    }
    if (RegisterFolder(folder)) return 0;
    std::cerr << "No se pudo escribir el registro (Directorio).\n";
    return 1;
}

int Create(const Options& o, const char* argv0) {
    const fs::path& folder = o.folder;
    const fs::path datos = folder / "datos";
    // Built aside and put in place whole: an interrupted run leaves no half demo.
    const fs::path staging = folder / ".demo-en-curso";
    std::error_code ec;
    bool made = false;
    // Existing databases are refused first, with a pointer to --registrar.
    if (fs::exists(datos / "general.fdb", ec)) {
        std::cerr << "Ya existen bases de datos en " << datos.string()
                  << "; no se reemplazan. Para usarlas: create_demo_db " << folder.string() << " --registrar\n";
        return 1;
    }
    if (fs::exists(folder, ec)) {
        if (!fs::is_directory(folder, ec)) {
            std::cerr << folder.string() << " existe y no es una carpeta.\n";
            return 1;
        }
        if (!EmptyFolder(folder, staging)) {
            std::cerr << "La carpeta " << folder.string()
                      << " ya tiene archivos y no es una demostración: no se toca. Elija una carpeta nueva o vacía.\n";
            return 1;
        }
    } else {
        if (!fs::create_directories(folder, ec)) {
            std::cerr << "No se pudo crear la carpeta " << folder.string() << ": " << ec.message() << "\n";
            return 1;
        }
        // Records that this run made the folder, so a failure removes the whole folder rather than
        // only what this run added.
        made = true;
    }
    const std::string source = o.source.empty() ? FindSourceRoot(argv0) : o.source;
    const std::string scripts = fb::ScriptsFolder(source);
    try {
        // The scripts folder must contain both general and company.
        if (!fs::is_directory(fs::path(scripts) / "general") || !fs::is_directory(fs::path(scripts) / "company"))
            throw std::runtime_error("No se encuentran los guiones de las bases de datos en " + scripts +
                                     " (dé la raíz del proyecto con --fuente).");
        // Clears what an interrupted run left behind, which EmptyFolder allowed.
        fs::remove_all(staging);
        const fs::path general = staging / "general.fdb";
        std::cout << "Base general..." << std::endl;
        fb::CreateGeneralDatabase(general.string(), scripts, true);
        AddLogos(general.string());

        std::cout << "Compañía 001 con " << o.articles << " artículos..." << std::endl;
        fb::CompanyDemo super{"Supermercado La Economía", o.articles};
        fb::CreateCompanyDatabase((staging / "001" / "tallyvo.fdb").string(), scripts, &super);
        AddPictures((staging / "001" / "tallyvo.fdb").string(), 400);

        std::cout << "Compañía 002..." << std::endl;
        // Company 002 gets a twentieth of the articles, but at least one: 50000 gives 2500, and 10
        // gives 0, which is raised to 1.
        fb::CompanyDemo ferreteria{"Ferretería El Tornillo Feliz", std::max(1, o.articles / 20), "FERRETERIA"};
        fb::CreateCompanyDatabase((staging / "002" / "tallyvo.fdb").string(), scripts, &ferreteria);
        AddPictures((staging / "002" / "tallyvo.fdb").string(), 150);

        // All three databases are complete before datos appears; this rename throws on failure,
        // which the catch below handles.
        fs::rename(staging, datos);
        // The login window lists these entries; a last line needs its line end.
        {
            std::ofstream servers(folder / "SERVIDORES.cfg", std::ios::binary);
            // Opened in binary mode, so the CRLF is written as it stands.
            servers << folder.string() << "\r\n";
            servers.close();
            // The state is checked after close so that a failed write or flush is caught.
            if (!servers) throw std::runtime_error("No se pudo escribir " + (folder / "SERVIDORES.cfg").string());
        }
    } catch (const std::exception& e) {
        std::cerr << e.what() << "\n";
        // The error_code overloads keep the cleanup from throwing inside the handler.
        fs::remove_all(staging, ec);
        if (made) {
            fs::remove_all(folder, ec);
        } else {
            fs::remove_all(datos, ec);
            fs::remove(folder / "SERVIDORES.cfg", ec);
        }
        std::cerr << "No se creó la demostración; el registro no cambió.\n";
        return 1;
    }
    // The registry is written only after the databases and SERVIDORES.cfg are in place; if it
    // fails, they stay on disk and the exit code is 1.
    if (!RegisterFolder(folder)) {
        std::cerr << "No se pudo escribir el registro (Directorio).\n";
        return 1;
    }
    std::cout << "Listo: " << folder.string() << std::endl;
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    // --help is looked for before parsing, so it works even alongside arguments that would be
    // refused.
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "-h" || arg == "--help") {
            std::cout << kUsage;
            return 0;
        }
    }
    Options options;
    try {
        options = ParseOptions(argc, argv);
    } catch (const UsageError& e) {
        std::cerr << "create_demo_db: " << e.message << "\nVea create_demo_db --help.\n";
        // Exit code 2 is for usage errors; 1 is for everything that fails later.
        return 2;
    }
    try {
        return options.registerOnly ? Register(options.folder) : Create(options, argv[0]);
    } catch (const std::exception& e) {
        std::cerr << e.what() << "\n";
        return 1;
    }
}

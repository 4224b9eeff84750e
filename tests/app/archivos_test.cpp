// The station's local files in the application directory the registry names.
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <signal.h>
#include <sstream>
#include <sys/resource.h>
#include <sys/stat.h>

#include "app/data/archivos.h"
#include "core/datetime.h"
#include "core/formatsettings.h"
#include "core/registry.h"
#include "tests/support/app/modulos.h"
#include "tests/support/childrun.h"
#include "tests/support/hangguard.h"
#include "tests/support/tempdir.h"

using namespace tv::app;
using apptest::AvisosGuionados;
using apptest::DirectorioAplicacion;

namespace {
// Writes the bytes in binary mode and replaces whatever the file held. The stream is a temporary,
// so it is closed before the function returns, and the next read in each test sees the new bytes.
void Escriba(const std::string& ruta, const std::string& bytes) { std::ofstream(ruta, std::ios::binary) << bytes; }
// Reads the whole file in binary mode, so stored line ends such as "\r\n" are compared byte for
// byte against what the test expects.
std::string Lea(const std::string& ruta) {
    std::ifstream f(ruta, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}
} // namespace

// The first lookup succeeds and the second, made after the key is deleted, must come back empty.
// So the directory is read from the store on each call and not kept from the earlier one. Exactly
// one notice is expected, and it must name both the full key path and the value "Directorio".
TEST(Archivos, TheDirectoryComesFromTheRegistryEveryTime) {
    AvisosGuionados avisos;
    DirectorioAplicacion dir;
    EXPECT_EQ(diraplicacion(), dir.Carpeta());
    EXPECT_EQ(archivo_aplicacion("SERVIDORES.cfg"), dir.Carpeta() + "/SERVIDORES.cfg");
    {
        tv::TRegistry r;
        r.SetRootKey(tv::HKEY_LOCAL_MACHINE);
        // The whole application key goes from the HKEY_LOCAL_MACHINE root, the same root that the
        // notice below names.
        r.DeleteKey(kClaveAplicacion);
    }
    EXPECT_EQ(diraplicacion(), "");
    ASSERT_EQ(avisos.mostrados.size(), 1u);
    EXPECT_NE(avisos.mostrados[0].second.find("HKEY_LOCAL_MACHINE\\Software\\Orvane\\Tallyvo2008"), std::string::npos);
    EXPECT_NE(avisos.mostrados[0].second.find("Directorio"), std::string::npos);
}

// A store cut short is told in one box, however many files the station asks
// for after it, and left as it was; a store without the value is told with
// the station's own text. Neither makes a file resolve at the root.
TEST(Archivos, AStoreThatCannotGiveTheDirectoryIsToldAndNoFileFallsAtTheRoot) {
    AvisosGuionados avisos;
    DirectorioAplicacion dir;
    // The test damages the file behind the registry's HKEY_LOCAL_MACHINE root directly, not
    // through the registry API.
    const std::string store = tv::TRegistry::StorageFolder() + "/HKEY_LOCAL_MACHINE.reg";
    const std::string whole = Lea(store);
    ASSERT_NE(whole.find(']'), std::string::npos) << whole;
    // Keeps only the bytes before the first closing bracket, so the store ends partway through its
    // first section header.
    const std::string cut = whole.substr(0, whole.find(']'));
    Escriba(store, cut);
    // Each of three rounds asks for the directory and for a file path, six lookups in all. Every
    // one must give an empty string, yet the check below allows a single notice, so the damaged
    // store is reported once and not on every call.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(diraplicacion(), "");
        EXPECT_EQ(archivo_aplicacion("SERVIDORES.cfg"), "");
    }
    ASSERT_EQ(avisos.mostrados.size(), 1u) << ::testing::PrintToString(avisos.Textos());
    const std::string& dicho = avisos.mostrados[0].second;
    EXPECT_NE(dicho.find(store), std::string::npos) << dicho;
    // The notice must name the damaged file and the command that registers the folder again.
    EXPECT_NE(dicho.find("create_demo_db <carpeta> --registrar"), std::string::npos) << dicho;
    // Reading a damaged store must not rewrite it. The file still holds exactly the cut bytes.
    EXPECT_EQ(Lea(store), cut) << "the damaged store was written";
    // archivo_aplicacion returns "" here. anote_error must refuse that empty path with a
    // tv::Exception rather than write an ERRORES.TXT somewhere else.
    try {
        anote_error(archivo_aplicacion("ERRORES.TXT"), "", "falla");
        ADD_FAILURE() << "an error log without a folder was written";
    } catch (const tv::Exception& e) {
        EXPECT_EQ(e.Message(), "El error no se anotó en ERRORES.TXT: no hay carpeta de la aplicación.");
    }

    // The full store comes back, and then only the Directorio value is deleted. This covers the
    // second failure: the key is present but the value is absent.
    Escriba(store, whole);
    {
        tv::TRegistry r;
        r.SetRootKey(tv::HKEY_LOCAL_MACHINE);
        ASSERT_TRUE(r.OpenKey(kClaveAplicacion, false));
        ASSERT_TRUE(r.DeleteValue(kValorDirectorio));
    }
    // Old notices are cleared so that the check below sees only the one from this lookup.
    avisos.mostrados.clear();
    EXPECT_EQ(archivo_aplicacion("ERRORES.TXT"), "");
    ASSERT_EQ(avisos.Textos(), std::vector<std::string>{"No se encontró en el registro la clave "
                                                        "HKEY_LOCAL_MACHINE\\Software\\Orvane\\Tallyvo2008 con "
                                                        "el valor Directorio."});
}

// Each case pairs the raw bytes with the expected entries. LF, CRLF and a lone CR all end a line.
// A last line with no end is kept. A blank line in the middle becomes an empty entry. An empty
// file gives no entries.
TEST(Archivos, ServerListOneEntryPerLineWhateverTheLineEnds) {
    DirectorioAplicacion dir;
    std::string ruta = dir.Ruta("SERVIDORES.cfg");
    const std::pair<const char*, std::vector<std::string>> casos[] = {
        {"localhost:/srv/a\nservidor2:/srv/b\n", {"localhost:/srv/a", "servidor2:/srv/b"}},
        {"localhost:/srv/a\r\nservidor2:/srv/b\r\n", {"localhost:/srv/a", "servidor2:/srv/b"}},
        {"localhost:/srv/a\rservidor2:/srv/b", {"localhost:/srv/a", "servidor2:/srv/b"}}, // no byte swallowed
        {"/srv/solo", {"/srv/solo"}},                                                     // last line without end
        {"a\n\nb\n", {"a", "", "b"}},
        {"", {}},
    };
    for (const auto& [bytes, esperado] : casos) {
        Escriba(ruta, bytes);
        EXPECT_EQ(lea_servidores(ruta), esperado) << bytes;
    }
    // A file that does not exist gives an empty list.
    EXPECT_TRUE(lea_servidores(dir.Ruta("no-existe.cfg")).empty());
}

TEST(Archivos, ServerLinesThatAreNoTextAndOversizedFilesAreRefusedInSpanish) {
    AvisosGuionados avisos;
    DirectorioAplicacion dir;
    const std::string ruta = dir.Ruta("SERVIDORES.cfg");
    Escriba(ruta, std::string("uno\r\nlocal\0host:/srv\r\n", 23) + std::string(256, 'x') + "\r\n" +
                      std::string(255, 'y') + "\r\nta\bb\r\n");
    EXPECT_EQ(lea_servidores(ruta), (std::vector<std::string>{"uno", std::string(255, 'y')}));
    // All refused lines are named together in one notice, in file order, and not one notice per
    // line.
    EXPECT_EQ(avisos.Textos(),
              std::vector<std::string>{"Se omitieron las líneas 2, 3, 5 del archivo " + ruta +
                                       ": tienen caracteres que no son texto o más de 255 caracteres."});
    avisos.mostrados.clear();
    // 10 << 20 is 10485760 bytes, the figure the notice quotes. The whole file is refused and none
    // of its lines is returned.
    Escriba(ruta, std::string(10 << 20, 'a'));
    EXPECT_TRUE(lea_servidores(ruta).empty());
    EXPECT_EQ(avisos.Textos(), std::vector<std::string>{"El archivo " + ruta +
                                                        " tiene 10485760 bytes, más de lo que cabe en una lista de "
                                                        "servidores; no se leyó."});
}

TEST(Archivos, ConnectionFileLosesOnlyItsLineEnd) {
    AvisosGuionados avisos;
    DirectorioAplicacion dir;
    std::string ruta = dir.Ruta("conexion.cfg"), ubicacion;
    // The same location with CRLF, with LF and with no line end must give identical text.
    for (const char* bytes : {"localhost:/srv/tallyvo\r\n", "localhost:/srv/tallyvo\n", "localhost:/srv/tallyvo"}) {
        Escriba(ruta, bytes);
        ASSERT_TRUE(lea_ubicacion(ruta, ubicacion));
        EXPECT_EQ(ubicacion, "localhost:/srv/tallyvo");
    }
    // A missing file returns false, empties the output that held the earlier location, and shows a
    // single notice.
    EXPECT_FALSE(lea_ubicacion(dir.Ruta("falta.cfg"), ubicacion));
    EXPECT_EQ(ubicacion, "");
    EXPECT_EQ(avisos.Textos(), std::vector<std::string>{"No se encontró el archivo de conexión con la base de datos."});
}

TEST(Archivos, PrinterMapMatchesTheWholeName) {
    AvisosGuionados avisos;
    DirectorioAplicacion dir;
    std::string ruta = dir.Ruta("impresoras.cfg");
    // "SUBFACTURA" comes first, and "FACTURA," with an empty printer comes second. Neither answers
    // for FACTURA: the key must match the whole name, and the empty entry is passed over in favour
    // of the third line.
    Escriba(ruta, "SUBFACTURA,Epson sótano\r\nFACTURA,\nFACTURA,Epson TM-T20\nREMISION,HP LaserJet\n");
    std::string impresora = "previa";
    ASSERT_TRUE(lea_impresora(ruta, "FACTURA", impresora));
    EXPECT_EQ(impresora, "Epson TM-T20");
    lea_impresora(ruta, "REMISION", impresora);
    EXPECT_EQ(impresora, "HP LaserJet");
    // A name with no line empties the output, even though it held the previous printer.
    lea_impresora(ruta, "COTIZACION", impresora);
    EXPECT_EQ(impresora, "");
    impresora = "queda";
    // A missing file returns false and leaves the output as it was, unlike lea_ubicacion, which
    // clears it.
    EXPECT_FALSE(lea_impresora(dir.Ruta("otro.cfg"), "FACTURA", impresora));
    EXPECT_EQ(impresora, "queda");
    // The expected text has the path directly after "archivo", with no space between them.
    EXPECT_EQ(avisos.Textos(), std::vector<std::string>{"Error abriendo el archivo" + dir.Ruta("otro.cfg")});
}

TEST(Archivos, ConnectionAndPrinterValuesThatAreNoTextAreRefusedInSpanish) {
    AvisosGuionados avisos;
    DirectorioAplicacion dir;
    const std::string conexion = dir.Ruta("conexion.cfg"), impresoras = dir.Ruta("impresoras.cfg");
    // The same notice covers a NUL, a control character, a second line and more than 255
    // characters.
    const std::string no_es_ubicacion = "El archivo " + conexion +
                                        " no tiene la ubicación de una base de datos: tiene "
                                        "caracteres que no son texto, varias líneas o más de 255 caracteres.";
    const std::string grande = std::string(10 << 20, 'a');
    const struct {
        std::string bytes;
        bool leida;
        std::string ubicacion, aviso;
    } ubicaciones[] = {
        {std::string(255, 'u') + "\r\n", true, std::string(255, 'u'), ""},
        {std::string(256, 'u') + "\r\n", false, "", no_es_ubicacion},
        {std::string("local\0host:/srv/tallyvo\r\n", 25), false, "", no_es_ubicacion},
        {"localhost:/srv/tallyvo\r\notro:/srv/b\r\n", false, "", no_es_ubicacion},
        {"localhost:/srv/\ttallyvo", false, "", no_es_ubicacion},
        {grande, false, "",
         "El archivo " + conexion +
             " tiene 10485760 bytes, más de lo que cabe en la ubicación de una base de datos; "
             "no se leyó."},
    };
    for (const auto& caso : ubicaciones) {
        SCOPED_TRACE(caso.bytes.substr(0, 40));
        // Notices are cleared on each pass so that each case checks only its own notice.
        avisos.mostrados.clear();
        Escriba(conexion, caso.bytes);
        std::string ubicacion = "previa";
        EXPECT_EQ(lea_ubicacion(conexion, ubicacion), caso.leida);
        EXPECT_EQ(ubicacion, caso.ubicacion);
        EXPECT_EQ(avisos.Textos(),
                  caso.aviso.empty() ? std::vector<std::string>{} : std::vector<std::string>{caso.aviso});
    }

    // Builds the plural notice when the list of line numbers has a comma, for example "1, 2", and
    // the singular notice for a single line such as "1".
    auto omitidas = [&](const std::string& lineas) {
        return (lineas.find(',') != std::string::npos ? "Se omitieron las líneas " : "Se omitió la línea ") + lineas +
               " del archivo " + impresoras +
               (lineas.find(',') != std::string::npos ? ": tienen caracteres que no son texto o más de 255 caracteres."
                                                      : ": tiene caracteres que no son texto o más de 255 caracteres.");
    };
    const struct {
        std::string bytes;
        bool leido;
        std::string impresora, aviso;
    } mapas[] = {
        {"FACTURA," + std::string(247, 'p') + "\n", true, std::string(247, 'p'), ""},
        {"FACTURA," + std::string(248, 'p') + "\nFACTURA,HP\n", true, "HP", omitidas("1")},
        {std::string("FACTURA,Epson\0TM-T20\nFACTURA,HP\n", 32), true, "HP", omitidas("1")},
        // Lines after the one that answers are not read.
        {std::string("REMISION,\x01\nFAC\tTURA,C\nFACTURA,Epson\nMAS\0\n", 41), true, "Epson", omitidas("1, 2")},
        {"FACTURA,Epson\x7f\n", true, "", omitidas("1")},
        {grande, false, "queda",
         "El archivo " + impresoras +
             " tiene 10485760 bytes, más de lo que cabe en un mapa de impresoras; no se leyó."},
    };
    for (const auto& caso : mapas) {
        SCOPED_TRACE(caso.bytes.substr(0, 40));
        avisos.mostrados.clear();
        Escriba(impresoras, caso.bytes);
        // "queda" lets the large-file case show that a file refused by size leaves the output
        // untouched.
        std::string impresora = "queda";
        EXPECT_EQ(lea_impresora(impresoras, "FACTURA", impresora), caso.leido);
        EXPECT_EQ(impresora, caso.impresora);
        EXPECT_EQ(avisos.Textos(),
                  caso.aviso.empty() ? std::vector<std::string>{} : std::vector<std::string>{caso.aviso});
    }
}

TEST(Archivos, ErrorLogAppendsOneLinePerError) {
    DirectorioAplicacion dir;
    // The clock and the short date format are fixed so that the expected lines are exact. Both are
    // restored before any assertion, so later tests do not inherit them.
    tv::SetClock([] { return tv::EncodeDateTime(2026, 3, 7, 14, 5, 9, 0); });
    tv::FormatSettings.ShortDateFormat = "yyyy/mm/dd";
    std::string ruta = dir.Ruta("ERRORES.TXT");
    anote_error(ruta, "", "primero");
    anote_error(ruta, "CAJERO", "SQL Server Error: violation\nsegunda línea");
    tv::SetClock(nullptr);
    tv::ResetFormatSettings();
    // Each entry is date,time,user,message. An empty user leaves two adjacent commas, and a
    // newline inside the message becomes a space so that the entry stays on one line.
    EXPECT_EQ(Lea(ruta), "2026/03/07,14:05:09,,primero\n"
                         "2026/03/07,14:05:09,CAJERO,SQL Server Error: violation segunda línea\n");
    // A device that takes no line is reported, not taken for success.
    EXPECT_THROW(anote_error("/dev/full", "CAJERO", "sin espacio"), tv::EInOutError);
}

TEST(Archivos, ALogLineIsWrittenWholeOrNotAtAll) {
    DirectorioAplicacion dir;
    const std::string ruta = dir.Ruta("ERRORES.TXT");
    anote_error(ruta, "CAJERO", "primero");
    const std::string antes = Lea(ruta);
    {
        // A disk with room for 100 more bytes of the file.
        struct rlimit limite {};
        ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &limite), 0);
        // SIGXFSZ is ignored so that writing past the file-size limit fails with an error instead
        // of ending the test process.
        auto senal = signal(SIGXFSZ, SIG_IGN);
        struct rlimit corto = limite;
        // Allows only 100 more bytes. The entry with 389 'x' is larger than that by itself, so it
        // cannot fit.
        corto.rlim_cur = antes.size() + 100;
        ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &corto), 0);
        std::string mensaje;
        try {
            anote_error(ruta, "CAJERO", std::string(389, 'x'));
        } catch (const tv::EInOutError& e) {
            mensaje = e.Message();
        }
        // The limit and the signal handler are restored before the assertions, so a failed check
        // cannot leave the process limited.
        setrlimit(RLIMIT_FSIZE, &limite);
        signal(SIGXFSZ, senal);
        EXPECT_EQ(mensaje, "No se pudo escribir el registro de errores " + ruta +
                               ": el archivo alcanzó el tamaño máximo permitido.");
    }
    // No partial entry reaches the file, which still holds exactly the earlier content.
    EXPECT_EQ(Lea(ruta), antes);

    // A fragment that an older program left keeps its own line.
    Escriba(ruta, antes + "2026/03/07,14:05:09,CAJERO,cortad");
    anote_error(ruta, "CAJERO", "siguiente");
    const std::string despues = Lea(ruta);
    // 34 is the length of "2026/03/07,14:05:09,CAJERO,cortad\n", so the fragment ends up closed by
    // the newline that was added.
    EXPECT_EQ(despues.substr(0, antes.size() + 34), antes + "2026/03/07,14:05:09,CAJERO,cortad\n");
    // 18 is the length of ",CAJERO,siguiente\n", so the new entry ends the file whole.
    EXPECT_EQ(despues.substr(despues.size() - 18), ",CAJERO,siguiente\n") << despues;
}

// A log on a disk with no room left (a small tmpfs filled up, in a process of
// the test's own) is told as a full disk, and keeps what it held.
TEST(Archivos, ALogOnAFullDiskIsToldAsFull) {
    // The parent run starts this same test in a child with a 1 MiB tmpfs mounted on a temporary
    // folder, and passes the folder through TALLYVO_TEST_DISCO. It skips when mounts or the child
    // cannot be had, and otherwise reports only the child's result.
    if (!tvtest::InChildRun()) {
        if (const std::string why = tvtest::WhyNoOwnMounts(); !why.empty()) GTEST_SKIP() << why;
        tvtest::TempDir disco;
        tvtest::ChildOptions opciones;
        opciones.env = {"TALLYVO_TEST_DISCO=" + disco.path().string()};
        opciones.tmpfs = disco.path().string();
        opciones.tmpfsBytes = 1 << 20;
        const tvtest::ChildRun hijo = tvtest::RunTestInChild(opciones);
        if (!hijo.started) GTEST_SKIP() << hijo.Describe();
        EXPECT_TRUE(hijo.Passed()) << hijo.Describe();
        return;
    }
    // This is reached only in the child, where the parent has set the variable.
    const std::string disco = std::getenv("TALLYVO_TEST_DISCO");
    const std::string ruta = disco + "/ERRORES.TXT";
    anote_error(ruta, "CAJERO", "primero");
    const std::string antes = Lea(ruta);
    // Fills the small filesystem, so the 5000-byte entry below has no room left.
    tvtest::FillFileSystem(disco + "/relleno");
    std::string mensaje;
    try {
        anote_error(ruta, "CAJERO", std::string(5000, 'x'));
    } catch (const tv::EInOutError& e) {
        mensaje = e.Message();
    }
    EXPECT_EQ(mensaje, "No se pudo escribir el registro de errores " + ruta + ": el disco está lleno.");
    // The failed write leaves exactly the earlier entry.
    EXPECT_EQ(Lea(ruta), antes);
}

// A pipe or a device in place of one of the station's files (a FIFO, a link to
// /dev/zero) never ends, and a pipe holds its opening until someone writes:
// each is refused at once, in Spanish, and the error log is not taken as
// written.
TEST(Archivos, FilesThatAreNoRegularFilesAreRefusedAtOnce) {
    AvisosGuionados avisos;
    DirectorioAplicacion dir;
    // Each kind pairs how to create the file in place with the word the notices use for it.
    struct Clase {
        const char* nombre;
        std::function<void(const std::string&)> cree;
        const char* dicha;
    };
    const Clase clases[] = {
        {"tubería", [](const std::string& r) { ASSERT_EQ(mkfifo(r.c_str(), 0600), 0); }, "una tubería"},
        {"enlace a /dev/zero", [](const std::string& r) { std::filesystem::create_symlink("/dev/zero", r); },
         "un dispositivo"},
    };
    for (const Clase& clase : clases) {
        SCOPED_TRACE(clase.nombre);
        const std::string servidores = dir.Ruta("SERVIDORES.cfg"), conexion = dir.Ruta("conexion.cfg"),
                          impresoras = dir.Ruta("impresoras.cfg"), bitacora = dir.Ruta("ERRORES.TXT");
        // All four files are removed and recreated as that kind, so each call below meets it.
        for (const std::string& r : {servidores, conexion, impresoras, bitacora}) {
            std::filesystem::remove(r);
            clase.cree(r);
        }
        auto no_es = [&](const std::string& ruta, const char* contenido) {
            return "El archivo " + ruta + " es " + clase.dicha + ", no un archivo con " + contenido + "; no se leyó.";
        };
        avisos.mostrados.clear();
        tvtest::HangGuard guardia(std::string("leer o anotar en archivos que son ") + clase.dicha);
        EXPECT_TRUE(lea_servidores(servidores).empty());
        std::string ubicacion = "previa", impresora = "queda";
        // lea_ubicacion returns false and empties the output.
        EXPECT_FALSE(lea_ubicacion(conexion, ubicacion));
        EXPECT_EQ(ubicacion, "");
        // lea_impresora returns false and leaves "queda" as it was.
        EXPECT_FALSE(lea_impresora(impresoras, "FACTURA", impresora));
        EXPECT_EQ(impresora, "queda");
        // Each of the three reads gives one notice, in call order, and the notice names the kind
        // of file found.
        EXPECT_EQ(avisos.Textos(), (std::vector<std::string>{no_es(servidores, "una lista de servidores"),
                                                             no_es(conexion, "la ubicación de una base de datos"),
                                                             no_es(impresoras, "un mapa de impresoras")}));
        std::string mensaje;
        try {
            // More than a pipe holds: each line would be taken until it is full.
            for (int i = 0; i < 2000; ++i) anote_error(bitacora, "CAJERO", std::string(100, 'x'));
        } catch (const tv::EInOutError& e) {
            mensaje = e.Message();
        }
        EXPECT_EQ(mensaje,
                  "No se pudo escribir el registro de errores " + bitacora + ": en su lugar hay " + clase.dicha + ".");
    }
}

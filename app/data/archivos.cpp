#include "app/data/archivos.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "app/data/avisos.h"
#include "core/datetime.h"
#include "core/descriptor.h"
#include "core/exceptions.h"
#include "core/registry.h"
#include "core/strutils.h"

namespace tv::app {

namespace {
// The station's text files hold a few short lines; a file of megabytes is
// none of them, and a longer line would be cut by the line buffer of 255.
constexpr long long kMaxBytesArchivo = 64 * 1024;
constexpr std::size_t kMaxLinea = 255;
} // namespace

std::string diraplicacion() {
    TRegistry registro;
    registro.SetRootKey(HKEY_LOCAL_MACHINE);
    std::string directorio;
    try {
        if (registro.OpenKeyReadOnly(kClaveAplicacion)) directorio = registro.ReadString(kValorDirectorio);
    } catch (const ERegistryException& e) {
        // A cut or damaged store is told once for each way it is damaged, not
        // on every file the station then asks for; nothing writes it, so the
        // administrator finds it as it was.
        static std::string dicho;
        if (e.Message() != dicho) {
            dicho = e.Message();
            muestre_error(e.Message() + "\n\nEl archivo se dejó como estaba. Corríjalo, o apártelo y nombre de nuevo "
                                        "la carpeta de la aplicación: create_demo_db <carpeta> --registrar (vea "
                                        "/usr/share/doc/tallyvo/administration.md).");
        }
        return {};
    }
    if (!directorio.empty()) return directorio;
    muestre_mensaje(std::string("No se encontró en el registro la clave HKEY_LOCAL_MACHINE") + kClaveAplicacion +
                    " con el valor " + kValorDirectorio + ".");
    return {};
}

std::string archivo_aplicacion(const std::string& nombre) {
    // Without a directory there is no such file: never one at the root.
    const std::string directorio = diraplicacion();
    return directorio.empty() ? std::string() : directorio + "/" + nombre;
}

namespace {
// What stands in a file's place when it is not a regular file.
const char* Clase(mode_t modo) {
    if (S_ISFIFO(modo)) return "una tubería";
    if (S_ISCHR(modo) || S_ISBLK(modo)) return "un dispositivo";
    if (S_ISDIR(modo)) return "una carpeta";
    if (S_ISSOCK(modo)) return "un socket";
    return "un archivo especial";
}

enum class Lectura { Leido, NoAbre, Rechazado };

// The whole file. A pipe or a device (a FIFO, a link to /dev/zero) never
// ends, and opening a pipe for reading waits for a writer: the file is opened
// without waiting, and only what the opened descriptor shows to be a regular
// file is read, no larger than any of these files can be. Otherwise the user
// is told what it should have held and nothing is read; a file that cannot be
// opened is the caller's to tell.
Lectura LeaTodo(const std::string& ruta, const char* contenido, std::string& texto) {
    texto.clear();
    const Descriptor d{::open(ruta.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC)};
    struct stat st {};
    if (d.fd < 0 || ::fstat(d.fd, &st) != 0) return Lectura::NoAbre;
    if (!S_ISREG(st.st_mode)) {
        muestre_mensaje("El archivo " + ruta + " es " + Clase(st.st_mode) + ", no un archivo con " + contenido +
                        "; no se leyó.");
        return Lectura::Rechazado;
    }
    auto demasiado = [&](const std::string& tamano) {
        muestre_mensaje("El archivo " + ruta + " tiene " + tamano + " bytes, más de lo que cabe en " + contenido +
                        "; no se leyó.");
        texto.clear();
        return Lectura::Rechazado;
    };
    if (st.st_size > kMaxBytesArchivo) return demasiado(std::to_string(st.st_size));
    char bloque[8192];
    for (;;) {
        const ssize_t n = ::read(d.fd, bloque, sizeof bloque);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            muestre_mensaje("No se pudo leer el archivo " + ruta + ".");
            texto.clear();
            return Lectura::Rechazado;
        }
        if (n == 0) return Lectura::Leido;
        texto.append(bloque, static_cast<std::size_t>(n));
        // Grown while it was read.
        if (static_cast<long long>(texto.size()) > kMaxBytesArchivo)
            return demasiado("más de " + std::to_string(kMaxBytesArchivo));
    }
}

// A NUL or another control character would cut or garble the value shown or
// used; a longer one would be cut into another.
bool EsTexto(const std::string& valor) {
    return valor.size() <= kMaxLinea && std::none_of(valor.begin(), valor.end(), [](char c) {
               return static_cast<unsigned char>(c) < 0x20 || c == 0x7f;
           });
}

void AviseOmitidas(const std::string& ruta, const std::string& rechazadas) {
    if (rechazadas.find(',') != std::string::npos)
        muestre_mensaje("Se omitieron las líneas " + rechazadas + " del archivo " + ruta +
                        ": tienen caracteres que no son texto o más de 255 caracteres.");
    else if (!rechazadas.empty())
        muestre_mensaje("Se omitió la línea " + rechazadas + " del archivo " + ruta +
                        ": tiene caracteres que no son texto o más de 255 caracteres.");
}

void AnoteRechazada(std::string& rechazadas, int numero) {
    rechazadas += (rechazadas.empty() ? "" : ", ") + std::to_string(numero);
}

// Lines ended by CR, LF or CR LF; the text after the last end is a line too
// when it is not empty.
std::vector<std::string> Lineas(const std::string& texto) {
    std::vector<std::string> lineas;
    std::string actual;
    for (std::size_t i = 0; i < texto.size(); ++i) {
        char c = texto[i];
        if (c == '\r' || c == '\n') {
            lineas.push_back(actual);
            actual.clear();
            if (c == '\r' && i + 1 < texto.size() && texto[i + 1] == '\n') ++i;
        } else {
            actual += c;
        }
    }
    if (!actual.empty()) lineas.push_back(actual);
    return lineas;
}
} // namespace

std::vector<std::string> lea_servidores(const std::string& ruta) {
    std::string texto;
    if (LeaTodo(ruta, "una lista de servidores", texto) != Lectura::Leido) return {};
    std::vector<std::string> servidores;
    std::string rechazadas;
    int numero = 0;
    for (const std::string& linea : Lineas(texto)) {
        ++numero;
        if (EsTexto(linea))
            servidores.push_back(linea);
        else
            AnoteRechazada(rechazadas, numero);
    }
    AviseOmitidas(ruta, rechazadas);
    return servidores;
}

bool lea_ubicacion(const std::string& ruta, std::string& ubicacion) {
    ubicacion.clear();
    std::string texto;
    switch (LeaTodo(ruta, "la ubicación de una base de datos", texto)) {
    case Lectura::NoAbre: muestre_mensaje("No se encontró el archivo de conexión con la base de datos."); return false;
    case Lectura::Rechazado: return false;
    case Lectura::Leido: break;
    }
    while (!texto.empty() && (texto.back() == '\n' || texto.back() == '\r')) texto.pop_back();
    if (!EsTexto(texto)) {
        muestre_mensaje("El archivo " + ruta +
                        " no tiene la ubicación de una base de datos: tiene caracteres que no "
                        "son texto, varias líneas o más de 255 caracteres.");
        return false;
    }
    ubicacion = texto;
    return true;
}

bool lea_impresora(const std::string& ruta, const std::string& nombre, std::string& impresora) {
    std::string texto;
    switch (LeaTodo(ruta, "un mapa de impresoras", texto)) {
    case Lectura::NoAbre: muestre_mensaje("Error abriendo el archivo" + ruta); return false;
    case Lectura::Rechazado: return false;
    case Lectura::Leido: break;
    }
    impresora.clear();
    std::string rechazadas;
    int numero = 0;
    for (const std::string& linea : Lineas(texto)) {
        ++numero;
        if (!EsTexto(linea)) {
            AnoteRechazada(rechazadas, numero);
            continue;
        }
        auto coma = linea.find(',');
        if (coma == std::string::npos || linea.compare(0, coma, nombre) != 0) continue;
        impresora = linea.substr(coma + 1);
        if (!impresora.empty()) break;
    }
    AviseOmitidas(ruta, rechazadas);
    return true;
}

namespace {
std::string CausaEscritura(int error) {
    switch (error) {
    case ENOSPC: return "el disco está lleno";
    case EFBIG: return "el archivo alcanzó el tamaño máximo permitido";
    case EDQUOT: return "se agotó la cuota de disco del usuario";
    case EACCES:
    case EPERM: return "no hay permiso para escribirlo";
    case EROFS: return "el disco es de solo lectura";
    case EISDIR: return "en su lugar hay una carpeta";
    default: return "error del sistema " + std::to_string(error);
    }
}

[[noreturn]] void FalloBitacora(const std::string& ruta, const std::string& causa) {
    if (ruta.empty()) throw EInOutError("El error no se anotó en ERRORES.TXT: no hay carpeta de la aplicación.");
    throw EInOutError("No se pudo escribir el registro de errores " + ruta + ": " + causa + ".");
}

[[noreturn]] void FalloBitacora(const std::string& ruta, int error) { FalloBitacora(ruta, CausaEscritura(error)); }
} // namespace

void anote_error(const std::string& ruta, const std::string& usuario, const std::string& mensaje) {
    std::string una_linea;
    for (const std::string& l : Lineas(mensaje)) una_linea += (una_linea.empty() ? "" : " ") + l;
    TDateTime ahora = Now();
    std::string linea = DateToStr(ahora) + ',' + TimeToStr(ahora) + ',' + usuario + ',' + una_linea + "\n";

    if (ruta.empty()) FalloBitacora(ruta, ENOENT);
    // Opened without waiting: a pipe in the log's place would take lines
    // until it is full and then hold the station; a device would take them
    // for nothing. Only a regular file is written.
    constexpr int kModo = O_APPEND | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
    int fd = ::open(ruta.c_str(), O_RDWR | O_CREAT | kModo, 0644);
    if (fd < 0 && errno == EACCES) fd = ::open(ruta.c_str(), O_WRONLY | kModo); // cannot read it back
    if (fd < 0) FalloBitacora(ruta, errno);
    const Descriptor cierre{fd};
    struct stat st {};
    if (::fstat(fd, &st) != 0) FalloBitacora(ruta, errno);
    if (!S_ISREG(st.st_mode)) FalloBitacora(ruta, std::string("en su lugar hay ") + Clase(st.st_mode));
    const off_t antes = st.st_size;
    // A line torn by an earlier failure ends before this one starts.
    if (char ultimo = 0; antes > 0 && ::pread(fd, &ultimo, 1, antes - 1) == 1 && ultimo != '\n') linea.insert(0, "\n");
    // One line whole or none: what a full disk let through is taken back.
    std::size_t escritos = 0;
    while (escritos < linea.size()) {
        ssize_t n = ::write(fd, linea.data() + escritos, linea.size() - escritos);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            const int error = n < 0 ? errno : ENOSPC;
            if (escritos > 0) (void)!::ftruncate(fd, antes);
            FalloBitacora(ruta, error);
        }
        escritos += static_cast<std::size_t>(n);
    }
}

} // namespace tv::app

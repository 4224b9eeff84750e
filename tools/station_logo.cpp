// Draws the station's own pictures and stores one as the picture data of an
// image in a window's stored definition, at the size the definition gives it:
//   station_logo <form.dfm> <image name> logo|etiqueta
// "logo" is the name over a bar code; "etiqueta" a price tag. The picture is
// kept as PNG bytes, which the pictures of stored forms read like a bitmap.
#include <algorithm>
#include <cairo.h>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/unitinit.h"
#include "framework/ui/graphics.h"
#include "framework/ui/picture.h"
#include "platform/picture/bitmapobject.h"

using namespace tv;

namespace {

const TColor kAzul = TColor(win::RGB(23, 62, 110));
const TColor kNaranja = TColor(win::RGB(245, 150, 30));
const TColor kBlanco = TColor(win::RGB(255, 255, 255));

// The brush colour stays set after the fill, so any later fill that does not set its own colour
// uses it.
void Rellene(TCanvas* c, TColor color, const win::RECT& r) {
    c->Brush()->SetColor(color);
    c->FillRect(r);
}

// Bars of a made-up code; the widths repeat so any width is filled evenly.
void Barras(TCanvas* c, const win::RECT& r) {
    // Even positions in this cycle are painted white and odd ones are left as background, so bars
    // and gaps alternate.
    static const int anchos[] = {2, 1, 1, 3, 1, 2, 2, 1, 3, 1, 1, 2, 1, 3, 2, 1};
    // One unit is a fortieth of the width, at least 1: a width of 120 gives units of 3 pixels, and
    // a width of 30 gives 1.
    const int unidad = std::max(1, (r.right - r.left) / 40);
    int x = r.left, i = 0;
    while (x < r.right) {
        const int w = anchos[i % 16] * unidad;
        // The last bar is cut at r.right so it never overflows the area; the pattern repeats
        // modulo 16.
        if (i % 2 == 0) Rellene(c, kBlanco, {x, r.top, std::min(x + w, int(r.right)), r.bottom});
        x += w;
        ++i;
    }
}

void Texto(TCanvas* c, const std::string& texto, int alto, TColor color, int cx, int y) {
    c->Font()->SetName("DejaVu Sans");
    // A negative height asks for a character height of alto pixels, in the GDI convention.
    c->Font()->SetHeight(-alto);
    c->Font()->SetStyle(TFontStyles{fsBold});
    c->Font()->SetColor(color);
    c->Brush()->SetStyle(bsClear);
    // The text is measured first so it can be centred on cx; y is its top edge.
    const win::SIZE s = c->TextExtent(texto);
    c->TextOut(cx - s.cx / 2, y, texto);
    // The brush goes back to solid because bsClear would leave later FillRect calls unfilled.
    c->Brush()->SetStyle(bsSolid);
}

void DibujeLogo(TCanvas* c, int w, int h) {
    Rellene(c, kAzul, {0, 0, w, h});
    // The orange stripe along the bottom is a twelfth of the height, at least 2 pixels.
    const int franja = std::max(2, h / 12);
    Rellene(c, kNaranja, {0, h - franja, w, h});
    // A picture wider than three heights puts the bars on the left: for 300 x 60, franja is 5, m
    // is 10, the bars fill x 10..70 and y 10..45, and the name is 27 pixels high.
    if (w > 3 * h) {
        // Low and wide: the bars beside the name.
        const int m = std::max(2, h / 6);
        Barras(c, {m, m, m + h, h - franja - m});
        const int alto = (h - franja) * 5 / 10;
        Texto(c, "Tallyvo", alto, kBlanco, (m + h + w) / 2, (h - franja - alto) / 2 - alto / 8);
        return;
    }
    // Otherwise the bars span the middle three-fifths of the width and 30% of the height, with the
    // name and the orange "POS" stacked below them.
    const int m = h / 10;
    Barras(c, {w / 5, m, w - w / 5, m + h * 3 / 10});
    const int alto = h * 22 / 100;
    Texto(c, "Tallyvo", alto, kBlanco, w / 2, m + h * 3 / 10 + m / 2);
    Texto(c, "POS", alto * 6 / 10, kNaranja, w / 2, m + h * 3 / 10 + m / 2 + alto * 13 / 10);
}

void DibujeEtiqueta(TCanvas* c, int w, int h) {
    Rellene(c, kNaranja, {0, 0, w, h});
    // A tag pointing left, with its hole.
    const int m = std::min(w, h) / 8;
    // The point's depth equals half the inner height, so both point edges run at 45 degrees: 200 x
    // 80 gives m = 10 and punta = 30.
    const int punta = (h - 2 * m) / 2;
    c->Brush()->SetColor(kBlanco);
    c->Pen()->SetColor(kAzul);
    c->Pen()->SetWidth(std::max(1, m / 3));
    c->Polygon({{m, h / 2}, {m + punta, m}, {w - m, m}, {w - m, h - m}, {m + punta, h - m}});
    c->Brush()->SetColor(kNaranja);
    const int r = std::max(2, m / 2);
    // The hole is filled orange so it shows the background colour; it sits two-thirds of the way
    // along the point, with a radius of m/2 and at least 2.
    c->Ellipse(m + punta * 2 / 3 - r, h / 2 - r, m + punta * 2 / 3 + r, h / 2 + r);
    // The "$" is 70% of the inner height and is centred in the tag's body to the right of the
    // point.
    Texto(c, "$", (h - 2 * m) * 7 / 10, kAzul, (m + punta + w - m) / 2 + m / 2, h / 2 - (h - 2 * m) * 7 / 20 - m / 4);
}

std::string Png(TBitmap& b) {
    std::string bytes;
    // cairo streams the PNG through the callback, which appends each chunk to bytes and always
    // reports success.
    cairo_surface_write_to_png_stream(
        b.Handle()->SurfaceForReading(),
        [](void* out, const unsigned char* data, unsigned int n) {
            static_cast<std::string*>(out)->append(reinterpret_cast<const char*>(data), n);
            return CAIRO_STATUS_SUCCESS;
        },
        &bytes);
    return bytes;
}

// The stored form of a picture: its class name, the length of the bytes, the bytes.
std::string DatosImagen(const std::string& png) {
    // The leading byte is the length of the class name that follows (seven letters); then come
    // four size bytes and the PNG itself.
    std::string d(1, char(7));
    d += "TBitmap";
    // The size is stored low byte first: 0x012345 bytes becomes 45 23 01 00.
    for (int i = 0; i < 4; ++i) d += char((png.size() >> (8 * i)) & 0xFF);
    return d + png;
}

// Writes two upper-case hex digits per byte and starts a new line with margen every 32 bytes (64
// digits); the closing brace follows the last digit, and empty data gives "{}".
std::string Hexadecimal(const std::string& datos, const std::string& margen) {
    static const char* hex = "0123456789ABCDEF";
    std::string out = "{";
    for (std::size_t i = 0; i < datos.size(); ++i) {
        if (i % 32 == 0) out += "\n" + margen;
        const auto b = static_cast<unsigned char>(datos[i]);
        out += hex[b >> 4];
        out += hex[b & 15];
    }
    return out + "}";
}

// Parses what follows the first '='; std::stoi skips the leading spaces and throws if no number
// follows.
int Entero(const std::string& linea) { return std::stoi(linea.substr(linea.find('=') + 1)); }

} // namespace

int main(int argc, char** argv) {
    // A wrong argument count exits with 2, while errors found in the form exit with 1.
    if (argc != 4) {
        std::fprintf(stderr, "uso: station_logo <formulario.dfm> <imagen> logo|etiqueta\n");
        return 2;
    }
    const std::string archivo = argv[1], nombre = argv[2], tipo = argv[3];
    // Units are initialised before the bitmap and canvas below are created.
    InitializeUnits();
    std::vector<std::string> lineas;
    {
        std::ifstream in(archivo);
        // A file that cannot be opened leaves the list empty and ends up in the "no tiene la
        // imagen" error.
        for (std::string l; std::getline(in, l);) lineas.push_back(l);
    }
    // The image's block: its properties are indented two more than its "object" line.
    std::size_t inicio = lineas.size();
    std::string margen;
    for (std::size_t i = 0; i < lineas.size(); ++i) {
        const auto p = lineas[i].find("object " + nombre + ": TImage");
        // The match counts only when "object" is the first non-space text, and the indentation is
        // kept in margen to find the block's own "end" and properties.
        if (p != std::string::npos && lineas[i].find_first_not_of(' ') == p) {
            inicio = i;
            margen = std::string(p, ' ');
            break;
        }
    }
    if (inicio == lineas.size()) {
        std::fprintf(stderr, "station_logo: %s no tiene la imagen %s\n", archivo.c_str(), nombre.c_str());
        return 1;
    }
    int ancho = 0, alto = 0;
    std::size_t fin = inicio + 1;
    // Only lines indented exactly two spaces beyond margen match the property prefixes, so
    // properties of deeper nested objects are not read.
    while (fin < lineas.size() && lineas[fin] != margen + "end") {
        const std::string& l = lineas[fin];
        // Existing picture data is erased up to the line holding '}', and fin is not advanced
        // because the next line has moved into its place.
        if (l.rfind(margen + "  Picture.Data = {", 0) == 0) {
            std::size_t f = fin;
            while (lineas[f].find('}') == std::string::npos) ++f;
            lineas.erase(lineas.begin() + long(fin), lineas.begin() + long(f) + 1);
            continue;
        }
        if (l.rfind(margen + "  Width = ", 0) == 0) ancho = Entero(l);
        if (l.rfind(margen + "  Height = ", 0) == 0) alto = Entero(l);
        ++fin;
    }
    // Both sizes must be present and positive, since the picture is drawn at the size the
    // definition gives.
    if (ancho <= 0 || alto <= 0) {
        std::fprintf(stderr, "station_logo: la imagen %s no da Width y Height\n", nombre.c_str());
        return 1;
    }

    TBitmap b;
    b.SetPixelFormat(pf24bit);
    b.SetSize(ancho, alto);
    // Any type other than "etiqueta" draws the logo.
    if (tipo == "etiqueta")
        DibujeEtiqueta(b.Canvas(), ancho, alto);
    else
        DibujeLogo(b.Canvas(), ancho, alto);

    // The hex lines are indented two spaces deeper than the property line.
    const std::string datos = Hexadecimal(DatosImagen(Png(b)), margen + "    ");
    // Inserting at fin places the picture data just before the image's "end", after its other
    // properties.
    lineas.insert(lineas.begin() + long(fin), margen + "  Picture.Data = " + datos);
    std::ostringstream out;
    for (const std::string& l : lineas) out << l << '\n';
    // The file is overwritten in binary mode, so every line ends with '\n' alone.
    std::ofstream(archivo, std::ios::binary) << out.str();
    std::printf("%s: %s, %d x %d\n", archivo.c_str(), nombre.c_str(), ancho, alto);
    return 0;
}

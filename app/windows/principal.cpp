/*
 * Builds and drives the main window. FormCreate makes the menu and action list in code and
 * registers the window with the data module. The first FormActivate fits the header and runs the
 * login modally; after a successful login it reconnects, fills the header and shows the price
 * query maximised and modal, then closes. The window also serves the data module's status bar:
 * text in the first panel, a colour for each notice kind, and Timer2, which clears both after the
 * interval given to ArranqueTemporizador.
 */
#include "app/windows/principal.h"

#include <algorithm>

#include "app/data/archivos.h"
#include "app/data/avisos.h"
#include "app/data/consultas.h"
#include "app/data/dm.h"
#include "app/windows/acceso.h"
#include "app/windows/acercade.h"
#include "app/windows/clave.h"
#include "app/windows/consprecios.h"
#include "framework/ui/actions.h"
#include "framework/ui/application.h"
#include "framework/ui/basiccontrols.h"
#include "framework/ui/graphiccontrols.h"
#include "framework/ui/menus.h"
#include "framework/ui/stdctrls/edit.h"
#include "skin/skinpanel.h"

namespace tv::app {

Tfprincipal* fprincipal = nullptr;

Tfprincipal::Tfprincipal(TComponent* owner) : TForm(owner) {}

// Clears each back-reference only while it still points here, so a main window registered later is
// not unhooked.
Tfprincipal::~Tfprincipal() {
    if (fdm && fdm->principal == this) fdm->principal = nullptr;
    if (fprincipal == this) fprincipal = nullptr;
}

void Tfprincipal::Publish(TPublisher& p) {
    p.Method("FormCreate", &Tfprincipal::FormCreate);
    p.Method("FormActivate", &Tfprincipal::FormActivate);
    p.Method("FormClose", &Tfprincipal::FormClose);
    p.Method("Timer2Timer", &Tfprincipal::Timer2Timer);
    TfprincipalComponents::PublishComponents<Tfprincipal>(p);
}

namespace {

// Creates a named menu item owned by owner and adds it as the last child of padre; when an action
// is given, it is linked before the item is added.
TMenuItem* Entrada(TComponent* owner, TMenuItem* padre, const std::string& nombre, const std::string& texto,
                   TBasicAction* accion = nullptr) {
    auto* m = new TMenuItem(owner);
    m->SetName(nombre);
    m->SetCaption(texto);
    if (accion) m->SetAction(accion);
    padre->Add(m);
    return m;
}

template <class A = TAction>
A* Accion(TActionList* lista, const std::string& nombre, const std::string& texto, TShortCut atajo = scNone) {
    auto* a = new A(lista->Owner());
    a->SetName(nombre);
    a->SetCaption(texto);
    if (atajo != scNone) a->SetShortCut(atajo);
    a->SetActionList(lista);
    return a;
}

} // namespace

// The menu and its actions. Actions without a handler show disabled.
void Tfprincipal::CreeMenu() {
    ActionList1 = new TActionList(this);
    ActionList1->SetName("ActionList1");
    auto* l = ActionList1;
    // Turns a member pointer such as &Tfprincipal::pedidosExecute into a handler that calls it on
    // f with the sender.
    auto vacia = [](auto metodo, Tfprincipal* f) { return [f, metodo](TObject* s) { (f->*metodo)(s); }; };
    auto* salir = Accion<TFileExit>(l, "FileExit1", "&Salir");
    auto* impresora = Accion<TFilePrintSetup>(l, "FilePrintSetup1", "&Configurar impresora");
    auto* nvoarticulo = Accion(l, "Nvoarticulo", "&Nuevo Artículo");
    nvoarticulo->OnExecute = vacia(&Tfprincipal::NvoarticuloExecute, this);
    auto* busarticulo = Accion(l, "Busarticulo", "&Buscar artículo");
    busarticulo->OnExecute = vacia(&Tfprincipal::BusarticuloExecute, this);
    auto* nvocliente = Accion(l, "nvocliente", "&Nuevo Cliente");
    auto* buscliente = Accion(l, "buscliente", "&Buscar cliente  ");
    auto* facturas = Accion(l, "facturas", "&Facturas");
    auto* remisiones = Accion(l, "remisiones", " &Remisiones    ");
    remisiones->OnExecute = vacia(&Tfprincipal::remisionesExecute, this);
    auto* pedidos = Accion(l, "pedidos", " &Pedidos          ");
    pedidos->OnExecute = vacia(&Tfprincipal::pedidosExecute, this);
    auto* devoluciones = Accion(l, "devoluciones", " &Devoluciones   ");
    devoluciones->OnExecute = vacia(&Tfprincipal::devolucionesExecute, this);
    auto* cotizaciones = Accion(l, "cotizaciones", " &Cotizaciones    ");
    cotizaciones->OnExecute = vacia(&Tfprincipal::cotizacionesExecute, this);
    auto* vendedores = Accion(l, "vendedores", "&Vendedores");
    auto* infarticulos = Accion(l, "infarticulos", "Informes &Articulos");
    auto* infclientes = Accion(l, "infclientes", "Informes &Clientes");
    auto* infdocumentos = Accion(l, "infdocumentos", "Informes &documentos");
    auto* infvendedores = Accion(l, "infvendedores", "Informes &Vendedores");
    auto* organizar = Accion<TWindowArrange>(l, "WindowArrange1", "&Organizar");
    auto* cascada = Accion<TWindowCascade>(l, "WindowCascade1", "C&ascada");
    auto* cerrar = Accion<TWindowClose>(l, "WindowClose1", "&Cerrar");
    auto* minimizar = Accion<TWindowMinimizeAll>(l, "WindowMinimizeAll1", "&Minimizar todas");
    // The four window actions start disabled, yet they are still listed under the Ventana menu
    // below.
    for (TCustomAction* a : std::initializer_list<TCustomAction*>{organizar, cascada, cerrar, minimizar})
        a->SetEnabled(false);
    auto* contenido = Accion(l, "contenido", "&Contenido");
    auto* buscar = Accion(l, "buscar", "&Buscar");
    Accion<TEditCut>(l, "EditCut1", "C&ortar", scCtrl | 'X');
    Accion<TEditCopy>(l, "EditCopy1", "&Copiar", scCtrl | 'C');
    Accion<TEditPaste>(l, "EditPaste1", "&Pegar", scCtrl | 'V');

    MainMenu1 = new TMainMenu(this);
    MainMenu1->SetName("MainMenu1");
    TMenuItem* raiz = MainMenu1->Items();
    TMenuItem* m = Entrada(this, raiz, "Archivo1", "&Archivo");
    Entrada(this, m, "Configurarimpresora1", "", impresora);
    Entrada(this, m, "N1", "-");
    Entrada(this, m, "Salir1", "", salir);
    m = Entrada(this, raiz, "Articulos1", "A&rtículos");
    Entrada(this, m, "NuevoArticulo1", "", nvoarticulo);
    Entrada(this, m, "Buscararticulo1", "", busarticulo);
    m = Entrada(this, raiz, "Clientes1", "&Clientes");
    Entrada(this, m, "NuevoCliente1", "", nvocliente);
    Entrada(this, m, "Buscarcliente1", "", buscliente);
    m = Entrada(this, raiz, "Documentos1", "&Documentos");
    for (auto* a : {facturas, remisiones, pedidos, devoluciones, cotizaciones})
        Entrada(this, m, a->Name() + "1", "", a);
    m = Entrada(this, raiz, "Vendedores1", "&Vendedores");
    Entrada(this, m, "Vendedores2", "", vendedores);
    m = Entrada(this, raiz, "Informes1", "&Informes");
    for (auto* a : {infarticulos, infclientes, infdocumentos, infvendedores}) Entrada(this, m, a->Name() + "1", "", a);
    TMenuItem* ventana = Entrada(this, raiz, "Ventana1", "&Ventana");
    // The Item suffix keeps these names apart from the actions' own, for example WindowClose1
    // versus WindowClose1Item.
    for (TCustomAction* a : std::initializer_list<TCustomAction*>{organizar, cascada, cerrar, minimizar})
        Entrada(this, ventana, a->Name() + "Item", "", a);
    m = Entrada(this, raiz, "Ayuda1", "A&yuda");
    Entrada(this, m, "Contenido1", "", contenido);
    Entrada(this, m, "Buscar1", "", buscar);
    Entrada(this, m, "Acercade1", "&Acerca de")->OnClick = [this](TObject* s) { Acercade1Click(s); };
    SetMenu(MainMenu1);
    // Ventana becomes the window menu, under which the MDI frame lists its open child windows.
    SetWindowMenu(ventana);
}

void Tfprincipal::FormCreate(TObject*) {
    CreeMenu();
    fprincipal = this;
    if (fdm) {
        fdm->principal = this;
        fdm->modulo = "FACTURACION";
    }
    // Arms the one-time login in FormActivate; DespuesDelIngreso clears it.
    primera_activacion = true;
}

void Tfprincipal::FormActivate(TObject*) {
    // FormActivate fires every time the window is activated; only the first activation goes on.
    if (!primera_activacion) return;
    separador = "/";
    // The logo is placed 120 pixels in from the client area's right edge before the header is
    // fitted against it.
    Image1->SetLeft(ClientWidth() - 120);
    AjusteEncabezado();

    TModalResult resultado;
    {
        Tfacceso* acceso = NewForm<Tfacceso>(this);
        // The login window lives only while it shows.
        struct Libere {
            Tfacceso* f;
            ~Libere() { f->Free(); }
        } libere{acceso};
        resultado = acceso->ShowModal();
    }
    // Anything but mrOk ends the program without connecting.
    if (resultado != mrOk) {
        Application->Terminate();
        return;
    }
    DespuesDelIngreso();
}

// The header is drawn for a window 1024 pixels wide. On a narrower screen the
// logo, 120 pixels from the right edge, would lie over the end of the user's
// field (at 800 pixels, its last 9): the two fields give up the width that is
// missing, each in proportion to its own, and the user's caption and field
// move left with the company's field's end.
void Tfprincipal::AjusteEncabezado() {
    constexpr int kSeparacion = 8, kMinimo = 40;
    // falta is how far the user's field, plus an 8-pixel gap, reaches past the logo's left edge; a
    // positive value means they overlap.
    const int falta = EUsuario->Left() + EUsuario->Width() + kSeparacion - Image1->Left();
    const int compania = ECompania->Width(), usuario = EUsuario->Width();
    // The cut is capped so that both fields together keep at least 80 pixels; a result of zero or
    // less means there is no overlap or no room, and nothing moves.
    const int quita = std::min(falta, compania + usuario - 2 * kMinimo);
    if (quita <= 0) return;
    // For example, with company 300, user 200 and quita 50, deCompania = 50*300/500 = 30: the
    // company field becomes 270, the user's caption and field move 30 to the left, and the user's
    // field becomes 180. Integer division rounds the company's share down.
    const int deCompania = quita * compania / (compania + usuario);
    ECompania->SetWidth(compania - deCompania);
    Label2->SetLeft(Label2->Left() - deCompania);
    EUsuario->SetLeft(EUsuario->Left() - deCompania);
    EUsuario->SetWidth(usuario - (quita - deCompania));
}

void Tfprincipal::DespuesDelIngreso() {
    // Connects again with the server, user and password held in this window's fields, then reads
    // the administrator flag and the header texts through that connection.
    fdm->conecte_general(servidor, fdm->usuario, clave);
    administrador = fdm->usuario_administrador();
    EUsuario->SetText(fdm->nombre_usuario);
    ECompania->SetText(fdm->configuracion("GENERAL", "GENERAL", "NOMBRE COMPAÑIA"));
    // Cleared before the price query opens, so no later activation runs the login again.
    primera_activacion = false;

    Tfconsprecios* consulta = NewForm<Tfconsprecios>(this);
    fconsprecios = consulta;
    consulta->SetWindowState(wsMaximized);
    consulta->ShowModal();
    // This close is subject to FormClose: while any MDI child is open, the close is refused and
    // the window stays.
    Close();
}

void Tfprincipal::FormClose(TObject*, TCloseAction& action) {
    // Any open MDI child blocks the close; caNone cancels it after the message is shown.
    if (MDIChildCount() > 0) {
        muestre_mensaje("Cierre antes las ventanas de facturas, recibos o egresos.");
        action = caNone;
    }
}

void Tfprincipal::BitBtn5Click(TObject*) { Close(); }

void Tfprincipal::Timer2Timer(TObject*) {
    // Fires once for each ArranqueTemporizador call: it resets the colour and the text, then
    // disables itself so it does not repeat.
    SetAvisoBarra(TAvisoBarra::abNinguno);
    SetTextoBarra("");
    Timer2->SetEnabled(false);
}

void Tfprincipal::Acercade1Click(TObject*) {
    Tfacercade* acercade = NewForm<Tfacercade>(this);
    acercade->Show();
}

void Tfprincipal::diraplicacion(std::string& directorio) { directorio = app::diraplicacion(); }

void Tfprincipal::ubicaciondb(std::string& ubicacion) {
    std::string leida;
    // When conexion.cfg cannot be read, the out parameter is emptied rather than left with its old
    // value.
    if (lea_ubicacion(archivo_aplicacion("conexion.cfg"), leida))
        ubicacion = leida;
    else
        ubicacion.clear();
}

bool Tfprincipal::autorizacion_cierre() {
    Tfclave* prompt = NewForm<Tfclave>(this);
    return prompt->ShowModal() == mrOk;
}

// --- status bar ------------------------------------------------------------------

std::string Tfprincipal::TextoBarra() const {
    // With no status bar or no panels, the text reads as empty and SetTextoBarra does nothing.
    return StatusBar1 && StatusBar1->Panels()->Count() > 0 ? StatusBar1->Panels()->Items(0)->Text() : std::string();
}

void Tfprincipal::SetTextoBarra(const std::string& texto) {
    if (StatusBar1 && StatusBar1->Panels()->Count() > 0) StatusBar1->Panels()->Items(0)->SetText(texto);
}

void Tfprincipal::SetAvisoBarra(TAvisoBarra aviso) {
    // The notice kind is stored even without a status bar, so AvisoBarra still reports it.
    aviso_ = aviso;
    if (!StatusBar1) return;
    switch (aviso) {
    case TAvisoBarra::abNinguno: StatusBar1->SetColor(clBtnFace); break;
    case TAvisoBarra::abAdvertencia: StatusBar1->SetColor(clRed); break;
    case TAvisoBarra::abRecordatorio: StatusBar1->SetColor(clSkyBlue); break;
    // The requesting colour comes from the data module when there is one, otherwise the plain face
    // colour.
    case TAvisoBarra::abSolicitando: StatusBar1->SetColor(fdm ? fdm->color_solicitando() : clBtnFace); break;
    }
}

void Tfprincipal::ArranqueTemporizador(int milisegundos) {
    // Disabling first restarts the count, so a new call replaces any pending clear with the new
    // interval.
    Timer2->SetEnabled(false);
    Timer2->SetInterval(milisegundos);
    Timer2->SetEnabled(true);
}

void Tfprincipal::Repinte() { Repaint(); }

} // namespace tv::app

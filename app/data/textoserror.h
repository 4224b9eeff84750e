#pragma once
// The Spanish texts the central handler shows for the driver's and the
// server's messages it knows.
#include <string>
#include <string_view>

namespace tv {
class Exception;
}

namespace tv::app {

// The text after the message's first double quote up to the next one; empty
// without a double quote.
std::string texto_entre_comillas(std::string_view mensaje);

// An update error of a provider over the dataset whose name, without its type
// letter, is the table: key violations read at characters 19 to 38.
std::string texto_error_proveedor(const std::string& mensaje, const std::string& nombre_dataset);

// Whether a client dataset's error is one of the dataset layer's texts the
// handler words itself: those about a field ("Field..."), and a repeated key
// ("key violation."), in English or as the catalog gives them.
bool es_error_de_campo(const std::string& mensaje);
bool es_clave_repetida(const std::string& mensaje);

// An error that reached the handler with no dataset: the driver's connection
// texts ("dbExpress..."), anything else as "Se presento el siguiente error: ".
// A key violation names the table the failed statement wrote, when it is
// known (`tabla_sentencia`), else the table the server's message names.
std::string texto_error_general(const std::string& mensaje, const std::string& tabla_sentencia = {});
// The same for the exception itself, whose statement the driver may know; a
// failure the client words for a person itself reads as the client words it.
std::string texto_error_general(const Exception& e);

} // namespace tv::app

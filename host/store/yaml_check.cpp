/*
 * Checks with libfyaml that a text parses as exactly one YAML 1.2 document, and turns the first
 * collected diagnostic into an "invalid yaml: " refusal. A diagnostics object is created first and
 * handed to the parser configuration, so parse errors are kept there instead of going to a stream.
 * The unique_ptr deleters release both objects on every return path.
 */
#include "host/store/yaml_check.h"

#include <libfyaml.h>

#include <memory>
#include <string>

namespace lorvane::store {
namespace {

struct DiagDeleter {
  void operator()(fy_diag* d) const { fy_diag_destroy(d); }
};
struct ParserDeleter {
  void operator()(fy_parser* p) const { fy_parser_destroy(p); }
};

// The first error the reader collected, with its position.
std::string first_error(fy_diag* diag) {
  void* iter = nullptr;
  if (const fy_diag_error* e = fy_diag_errors_iterate(diag, &iter)) {
    std::string text = e->msg ? e->msg : "syntax error";
    if (e->line > 0)
      text += " at line " + std::to_string(e->line) + " column " + std::to_string(e->column);
    return text;
  }
  return "syntax error";
}

Error refusal(std::string_view reason) {
  return error("invalid yaml: " + std::string(reason));
}

}  // namespace

Status validate_yaml(std::string_view text) {
  fy_diag_cfg diag_cfg;
  fy_diag_cfg_default(&diag_cfg);
  diag_cfg.fp = nullptr;
  diag_cfg.output_fn = nullptr;
  std::unique_ptr<fy_diag, DiagDeleter> diag(fy_diag_create(&diag_cfg));
  if (!diag) return refusal("could not start the YAML reader");
  // Collect instead of printing: the Host never writes command failures to the terminal.
  fy_diag_set_collect_errors(diag.get(), true);

  fy_parse_cfg cfg{};
  cfg.flags =
      static_cast<fy_parse_cfg_flags>(FYPCF_QUIET | FYPCF_DEFAULT_VERSION_1_2 | FYPCF_JSON_NONE);
  cfg.diag = diag.get();
  std::unique_ptr<fy_parser, ParserDeleter> parser(fy_parser_create(&cfg));
  if (!parser) return refusal("could not start the YAML reader");
  if (fy_parser_set_string(parser.get(), text.data(), text.size()) != 0)
    return refusal(first_error(diag.get()));

  int documents = 0;
  // Each document is freed as soon as it is counted, and a second one ends the check early.
  while (fy_document* doc = fy_parse_load_document(parser.get())) {
    fy_parse_document_destroy(parser.get(), doc);
    if (++documents > 1) return refusal("more than one document in the text");
  }
  // A null document ends the loop both at the end of the stream and on a parse failure, so errors
  // can only be told apart here.
  if (fy_diag_got_error(diag.get()) || fy_parser_get_stream_error(parser.get()))
    return refusal(first_error(diag.get()));
  // A text that produced no error but also held no document is refused.
  if (documents == 0) return refusal("the text holds no YAML document");
  return {};
}

}  // namespace lorvane::store

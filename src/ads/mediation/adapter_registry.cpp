#include "ads/mediation/adapter_registry.hpp"

#include <functional>

#include "ads/mediation/admob_adapter.hpp"
#include "ads/mediation/inmobi_adapter.hpp"

namespace glyphtale {
namespace {

template <class Adapter>
std::unique_ptr<MediationNetwork> make(const AdapterContext& context) {
  return std::make_unique<Adapter>(context);
}

struct RegistryRow {
  std::string_view name;
  std::unique_ptr<MediationNetwork> (*make)(const AdapterContext&);
};

// A configuration names adapters; only these are ever loaded.
constexpr RegistryRow kAdapters[] = {
    {"vendrix_admob", make<AdmobAdapter>},
    {"vendrix_inmobi", make<InmobiAdapter>},
};

}  // namespace

std::unique_ptr<MediationNetwork> makeAdapter(std::string_view name,
                                              const AdapterContext& context) {
  for (const RegistryRow& row : kAdapters) {
    if (row.name == name) return row.make(context);
  }
  return nullptr;
}

}  // namespace glyphtale

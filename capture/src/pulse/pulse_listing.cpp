#include "pulse/pulse_listing.h"

#include <charconv>
#include <sstream>

#include "applications/ascii.h"

namespace kelvane::capture {
namespace {

std::string textOf(const char* text) {
    return text ? std::string(text) : std::string();
}

std::string property(pa_proplist* properties, const char* key) {
    return properties ? textOf(pa_proplist_gets(properties, key)) : std::string();
}

bool listsPhone(const std::string& roles) {
    std::istringstream words(roles);
    std::string role;
    while (words >> role) {
        if (role == "phone") return true;
    }
    return false;
}

std::uint32_t processIdOf(const std::string& text) {
    std::uint32_t id = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), id);
    return (error == std::errc() && end == text.data() + text.size()) ? id : 0;
}

PulseStream streamOf(std::uint32_t index, std::uint32_t device, std::uint32_t client, int corked,
                     pa_proplist* properties) {
    PulseStream stream;
    stream.index = index;
    stream.device = device;
    stream.hasClient = client != PA_INVALID_INDEX;
    stream.corked = corked != 0;
    stream.processId = processIdOf(property(properties, PA_PROP_APPLICATION_PROCESS_ID));
    stream.binary = asciiLowered(property(properties, PA_PROP_APPLICATION_PROCESS_BINARY));
    stream.application = property(properties, PA_PROP_APPLICATION_NAME);
    return stream;
}

struct NodeQuery {
    PulseNodes* nodes;
    bool failed = false;
};

struct StreamQuery {
    std::vector<PulseStream>* streams;
    bool failed = false;
};

// True when the callback carries no item: the list ended (failing when eol is negative).
template <typename Query>
bool ended(Query* query, const void* info, int eol) {
    if (eol < 0) query->failed = true;
    return eol != 0 || info == nullptr;
}

void onServer(pa_context*, const pa_server_info* info, void* data) {
    auto* query = static_cast<NodeQuery*>(data);
    if (info == nullptr) {
        query->failed = true;
        return;
    }
    query->nodes->defaultSink = textOf(info->default_sink_name);
    query->nodes->defaultSource = textOf(info->default_source_name);
}

// What sinks and sources have alike.
template <typename Info>
PulseNode nodeOf(const Info& info) {
    PulseNode node;
    node.index = info.index;
    node.name = textOf(info.name);
    node.description = textOf(info.description);
    node.phone = listsPhone(property(info.proplist, PA_PROP_DEVICE_INTENDED_ROLES));
    return node;
}

void onSink(pa_context*, const pa_sink_info* info, int eol, void* data) {
    auto* query = static_cast<NodeQuery*>(data);
    if (ended(query, info, eol)) return;
    PulseNode node = nodeOf(*info);
    node.monitorSource = textOf(info->monitor_source_name);
    query->nodes->sinks.push_back(std::move(node));
}

void onSource(pa_context*, const pa_source_info* info, int eol, void* data) {
    auto* query = static_cast<NodeQuery*>(data);
    if (ended(query, info, eol)) return;
    PulseNode node = nodeOf(*info);
    node.monitor = info->monitor_of_sink != PA_INVALID_INDEX;
    query->nodes->sources.push_back(std::move(node));
}

void onSinkInput(pa_context*, const pa_sink_input_info* info, int eol, void* data) {
    auto* query = static_cast<StreamQuery*>(data);
    if (ended(query, info, eol)) return;
    query->streams->push_back(streamOf(info->index, info->sink, info->client, info->corked, info->proplist));
}

void onSourceOutput(pa_context*, const pa_source_output_info* info, int eol, void* data) {
    auto* query = static_cast<StreamQuery*>(data);
    if (ended(query, info, eol)) return;
    query->streams->push_back(streamOf(info->index, info->source, info->client, info->corked, info->proplist));
}

}  // namespace

bool listNodes(PulseLoop& loop, PulseNodes& nodes) {
    nodes = PulseNodes{};
    if (!loop.ready()) return false;
    NodeQuery query{&nodes};
    pa_context* context = loop.context();
    pa_operation* server = pa_context_get_server_info(context, onServer, &query);
    pa_operation* sinks = pa_context_get_sink_info_list(context, onSink, &query);
    pa_operation* sources = pa_context_get_source_info_list(context, onSource, &query);
    // Each is finished even when an earlier one failed: the query must outlive every callback.
    const bool a = loop.finish(server);
    const bool b = loop.finish(sinks);
    const bool c = loop.finish(sources);
    return a && b && c && !query.failed;
}

bool listStreams(PulseLoop& loop, std::vector<PulseStream>* sinkInputs, std::vector<PulseStream>* sourceOutputs) {
    if (!loop.ready()) return false;
    StreamQuery inputs{sinkInputs};
    StreamQuery outputs{sourceOutputs};
    pa_operation* first = nullptr;
    pa_operation* second = nullptr;
    if (sinkInputs != nullptr) {
        sinkInputs->clear();
        first = pa_context_get_sink_input_info_list(loop.context(), onSinkInput, &inputs);
    }
    if (sourceOutputs != nullptr) {
        sourceOutputs->clear();
        second = pa_context_get_source_output_info_list(loop.context(), onSourceOutput, &outputs);
    }
    const bool a = sinkInputs == nullptr || loop.finish(first);
    const bool b = sourceOutputs == nullptr || loop.finish(second);
    return a && b && !inputs.failed && !outputs.failed;
}

}  // namespace kelvane::capture

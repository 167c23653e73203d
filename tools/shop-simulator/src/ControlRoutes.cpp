/*
 * Lets a test inspect and steer the running simulator through routes registered as the control
 * kind. Some routes list or clear the chat and request logs, and others arm faults or set the
 * network type and announced version. The handlers that read a body share one pattern: parse it as
 * a JSON object, check the fields, and only then change state, so a refused request leaves things
 * as they were.
 */
#include "ControlRoutes.h"

namespace {

constexpr auto kControl = Router::Kind::control;

Reply ok() {
    return Reply::json({{"ok", true}});
}

Reply badRequest(const std::string& message) {
    return Reply::json({{"ok", false}, {"error", message}}, 400);
}

// The request body as a JSON object, or nothing with error set.
std::optional<nlohmann::ordered_json> jsonObject(const RequestContext& context,
                                                 std::string& error) {
    // The false argument turns parse exceptions off, so malformed or empty input comes back as a
    // discarded value and is refused below together with arrays and plain values.
    const auto body = nlohmann::ordered_json::parse(context.request().body, nullptr, false);
    if (body.is_discarded() || !body.is_object()) {
        error = "the body must be a JSON object";
        return std::nullopt;
    }
    return body;
}

}  // namespace

void ControlRoutes::install(Router& router) {
    router.get(
        "/_control/chat/messages",
        [](const RequestContext& c) { return Reply::json(c.state().chat().list()); }, kControl);
    router.del(
        "/_control/chat/messages",
        [](const RequestContext& c) {
            c.state().chat().clear();
            return ok();
        },
        kControl);
    router.get(
        "/_control/requests",
        [](const RequestContext& c) {
            return Reply::json(c.state().requests().list(c.param("prefix")));
        },
        kControl);
    router.del(
        "/_control/requests",
        [](const RequestContext& c) {
            c.state().requests().clear();
            return ok();
        },
        kControl);
    // The two fault routes capture this because faults_ belongs to this object, which must
    // therefore outlive the router's use of them. The other handlers reach what they need through
    // the request context.
    router.post(
        "/_control/fault", [this](const RequestContext& c) { return armFault(c); }, kControl);
    router.del(
        "/_control/fault",
        [this](const RequestContext&) {
            faults_.clear();
            return ok();
        },
        kControl);
    router.post("/_control/network", setNetwork, kControl);
    router.post("/_control/version", setVersion, kControl);
    router.del(
        "/_control/version",
        [](const RequestContext& c) {
            // Deleting does not leave the version blank but puts the built-in current one back.
            c.state().setAnnouncedVersion(SimulatorState::kCurrentVersion);
            return ok();
        },
        kControl);
}

Reply ControlRoutes::armFault(const RequestContext& context) {
    std::string error;
    const auto body = jsonObject(context, error);
    if (!body)
        return badRequest(error);
    const auto prefix = body->find("prefix");
    const auto fault = body->find("fault");
    const auto count = body->find("count");
    // The end checks come first in each pair because an iterator at the end must not be
    // dereferenced.
    if (prefix == body->end() || !prefix->is_string() || fault == body->end() ||
        !fault->is_string()) {
        return badRequest("\"prefix\" and \"fault\" must be texts");
    }
    // count may be left out, but if present it must be an integer. -1 is accepted and -2 refused.
    if (count != body->end() && (!count->is_number_integer() || count->get<int>() < -1)) {
        return badRequest("\"count\" must be an integer from -1 up");
    }
    // parse reports failure by an empty result and puts the reason in error, which goes back to
    // the caller.
    const auto faults = FaultSet::parse(fault->get<std::string>(), error);
    if (!faults)
        return badRequest(error);
    // Without a count the fault is armed with 1.
    faults_.arm(prefix->get<std::string>(), *faults, count == body->end() ? 1 : count->get<int>());
    return ok();
}

Reply ControlRoutes::setNetwork(const RequestContext& context) {
    std::string error;
    const auto body = jsonObject(context, error);
    if (!body)
        return badRequest(error);
    // A missing type becomes an empty text, which the check below refuses like any other unknown
    // value.
    const std::string type = body->value("type", "");
    if (type != "tasix" && type != "internet") {
        return badRequest("\"type\" must be \"tasix\" or \"internet\"");
    }
    context.state().setNetworkType(type);
    return ok();
}

// The version the web site's version file announces for every platform.
Reply ControlRoutes::setVersion(const RequestContext& context) {
    std::string error;
    const auto body = jsonObject(context, error);
    if (!body)
        return badRequest(error);
    // Only the JSON type is checked, so any text is accepted as a version, whatever its format.
    const auto version = body->find("version");
    if (version == body->end() || !version->is_string())
        return badRequest("\"version\" must be a text");
    context.state().setAnnouncedVersion(version->get<std::string>());
    return ok();
}

/*
 * Audits the mounted home shell for shown controls that lack a role or a name.
 */
#include "AccessibilityAudit.h"
#include "ShellFixture.h"

namespace accessible_controls_test {

using namespace shell_test;
using accessibility_audit::auditControls;

class AccessibleControls : public ShellTest {};

TEST_F(AccessibleControls, HomeShellControlsHaveRolesAndNames) {
    mount();
    settle();
    const auto audit = auditControls(window->contentItem());
    EXPECT_TRUE(audit.faults.isEmpty()) << audit.faults.join(QLatin1Char('\n')).toStdString();
    // An audit that found nothing has no faults either.
    EXPECT_FALSE(audit.controls.isEmpty());
}

}  // namespace accessible_controls_test

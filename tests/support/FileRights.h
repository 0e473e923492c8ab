// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Root may write any file, read-only or not. While one of these lives, the
// calling thread runs without that privilege, so that a read-only log is
// refused as it is to a teacher's account. Does nothing for other users.

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

class WithoutFileOverride {
public:
    WithoutFileOverride()
    {
        if (::geteuid() != 0 || get(saved_) != 0)
            return;
        __user_cap_data_struct reduced[2] = { saved_[0], saved_[1] };
        reduced[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
        active_ = set(reduced) == 0;
    }
    ~WithoutFileOverride()
    {
        if (active_)
            set(saved_);
    }
    WithoutFileOverride(const WithoutFileOverride&) = delete;
    WithoutFileOverride& operator=(const WithoutFileOverride&) = delete;

private:
    static int get(__user_cap_data_struct* data)
    {
        __user_cap_header_struct header { _LINUX_CAPABILITY_VERSION_3, 0 };
        return static_cast<int>(::syscall(SYS_capget, &header, data));
    }
    static int set(__user_cap_data_struct* data)
    {
        __user_cap_header_struct header { _LINUX_CAPABILITY_VERSION_3, 0 };
        return static_cast<int>(::syscall(SYS_capset, &header, data));
    }

    __user_cap_data_struct saved_[2] {};
    bool active_ = false;
};

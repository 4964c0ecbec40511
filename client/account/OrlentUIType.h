#pragma once

// The pages of the account screen.
enum class OrlentUIType { UserAgreement = 0, Login = 1, Register = 2, FindPassword = 3, BindCard = 4, About = 5 };

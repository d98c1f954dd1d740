/*
 * Builds credentials for the sign-in providers, filling just the fields that provider uses and
 * leaving the others empty. The provider string decides how a credential is handled later, so code
 * that receives one tests it before reading the other fields.
 */
#include "account/identity/IdentityCredential.h"

#include <utility>

IdentityCredential IdentityCredential::Email(std::string email, std::string password) {
    IdentityCredential credential;
    credential.provider = EmailProvider;
    credential.email = std::move(email);
    credential.password = std::move(password);
    return credential;
}

IdentityCredential IdentityCredential::Facebook(std::string accessToken) {
    IdentityCredential credential;
    credential.provider = FacebookProvider;
    credential.accessToken = std::move(accessToken);
    return credential;
}

IdentityCredential IdentityCredential::Google(std::string idToken, std::string accessToken) {
    IdentityCredential credential;
    credential.provider = GoogleProvider;
    credential.idToken = std::move(idToken);
    credential.accessToken = std::move(accessToken);
    return credential;
}

// The token travels in accessToken, as Facebook's does; only this provider fills secret as well.
IdentityCredential IdentityCredential::Twitter(std::string token, std::string secret) {
    IdentityCredential credential;
    credential.provider = TwitterProvider;
    credential.accessToken = std::move(token);
    credential.secret = std::move(secret);
    return credential;
}

// The provider id is taken as given and not checked against the constants. Of the factories here,
// only this one sets rawNonce.
IdentityCredential IdentityCredential::OAuth(std::string providerId, std::string idToken,
                                             std::string rawNonce, std::string accessToken) {
    IdentityCredential credential;
    credential.provider = std::move(providerId);
    credential.idToken = std::move(idToken);
    credential.rawNonce = std::move(rawNonce);
    credential.accessToken = std::move(accessToken);
    return credential;
}
